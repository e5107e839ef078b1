#include "rules/legal_count.h"

#include <bit>
#include <cstdint>

#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/piece_sets.h"

namespace rules {

namespace {

using Bits = std::uint64_t;

inline constexpr Bits FileA = 0x0101010101010101u;
inline constexpr Bits FileH = FileA << 7;
inline constexpr Bits Rank1 = 0xFFu;
inline constexpr Bits Rank3 = Rank1 << 16;
inline constexpr Bits Rank6 = Rank1 << 40;
inline constexpr Bits Rank8 = Rank1 << 56;
inline constexpr int FirstLine = 0, LastLine = 7, FirstJump = 8, LastJump = 15;

struct KnightTable {
    Bits Targets[64];
};

constexpr KnightTable MakeKnightTable() {
    KnightTable table{};
    for (int bit = 0; bit < 64; ++bit) {
        for (int d = FirstJump; d <= LastJump; ++d) {
            table.Targets[bit] |= SquareBits.Bit[SquareBits.Square[bit] + DirectionOffsets[d]];
        }
    }
    return table;
}

inline constexpr KnightTable KnightTargets = MakeKnightTable();

// What every count reads: whose move it is, where a move may go and which pieces are pinned.
struct Position {
    Side Mover;
    Square King;
    Bits Empty;
    Bits Capturable;  // the other side's pieces but its king
    // Where a move other than the king's may end: empty or capturable, and while in check only
    // the checking piece's square and the squares between it and the king.
    Bits Targets;
    int Checks;
    Bits Pinned;
    int PinCount;
    Square PinnedAt[8];
    std::int16_t PinOffset[8];  // the line from the king through the pinned piece
};

inline bool IsDiagonal(int offset) {
    return offset == 9 || offset == -9 || offset == 11 || offset == -11;
}

inline bool SlidesAlong(PieceCode p, bool diagonal, Side by) {
    return p == by * Queen || p == by * (diagonal ? Bishop : Rook);
}

// Walks one line from the king: an attacker on it gives check, an own piece followed by one
// is pinned.
void ExamineLine(Position& p, int offset, Bits& evasions) {
    const Side by = static_cast<Side>(-p.Mover);
    const bool diagonal = IsDiagonal(offset);
    Bits between = 0;
    int t = p.King + offset;
    for (; Board[t] == 0; t += offset) {
        between |= SquareBits.Bit[t];
    }
    const PieceCode first = Board[t];
    if (first == OffBoard) {
        return;
    }
    if (first * p.Mover < 0) {
        if (SlidesAlong(first, diagonal, by)) {
            ++p.Checks;
            evasions |= between | SquareBits.Bit[t];
        }
        return;
    }
    int q = t + offset;
    while (Board[q] == 0) {
        q += offset;
    }
    if (SlidesAlong(Board[q], diagonal, by)) {
        p.Pinned |= SquareBits.Bit[t];
        p.PinnedAt[p.PinCount] = static_cast<Square>(t);
        p.PinOffset[p.PinCount] = static_cast<std::int16_t>(offset);
        ++p.PinCount;
    }
}

void FindChecksAndPins(Position& p) {
    const Side by = static_cast<Side>(-p.Mover);
    Bits evasions = 0;
    for (const int s : {p.King + 9 * p.Mover, p.King + 11 * p.Mover}) {
        if (Board[s] == by * Pawn) {
            ++p.Checks;
            evasions |= SquareBits.Bit[s];
        }
    }
    for (int d = FirstJump; d <= LastJump; ++d) {
        const int s = p.King + DirectionOffsets[d];
        if (Board[s] == by * Knight) {
            ++p.Checks;
            evasions |= SquareBits.Bit[s];
        }
    }
    for (int d = FirstLine; d <= LastLine; ++d) {
        ExamineLine(p, DirectionOffsets[d], evasions);
    }
    if (p.Checks == 1) {
        p.Targets &= evasions;
    } else if (p.Checks > 1) {
        p.Targets = 0;
    }
}

void LookAtPosition(Position& p) {
    p.Mover = SideToMove;
    p.King = p.Mover == White ? WhiteKingSquare : BlackKingSquare;
    Bits own = 0;
    Bits other = 0;
    for (PieceCode type = Pawn; type <= Queen; ++type) {
        own |= PieceSet(static_cast<PieceCode>(p.Mover * type));
        other |= PieceSet(static_cast<PieceCode>(-p.Mover * type));
    }
    own |= SquareBits.Bit[p.King];
    const Bits otherKing = PieceSet(static_cast<PieceCode>(-p.Mover * King));
    p.Empty = ~(own | other | otherKing);
    p.Capturable = other;
    p.Targets = p.Empty | p.Capturable;
    p.Checks = 0;
    p.Pinned = 0;
    p.PinCount = 0;
    FindChecksAndPins(p);
}

// The squares from s along offset that a move may end on, up to the first piece.
inline int CountRay(const Position& p, int s, int offset) {
    int n = 0;
    int t = s;
    do {
        t += offset;
        n += (p.Targets & SquareBits.Bit[t]) != 0 ? 1 : 0;
    } while (Board[t] == 0);
    return n;
}

int PinOffsetOf(const Position& p, int s) {
    for (int i = 0; i < p.PinCount; ++i) {
        if (p.PinnedAt[i] == s) {
            return p.PinOffset[i];
        }
    }
    return 0;
}

// A pinned rook, bishop or queen moves only along the pin, if it moves along such lines at all.
int CountSlider(const Position& p, int s, PieceCode type) {
    if ((p.Pinned & SquareBits.Bit[s]) != 0) {
        const int offset = PinOffsetOf(p, s);
        if (type == Queen || (type == Bishop) == IsDiagonal(offset)) {
            return CountRay(p, s, offset) + CountRay(p, s, -offset);
        }
        return 0;
    }
    int n = 0;
    const DirectionRange range = PieceDirections[type];
    for (int d = range.First; d <= range.Last; ++d) {
        n += CountRay(p, s, DirectionOffsets[d]);
    }
    return n;
}

int CountPieces(const Position& p) {
    int n = 0;
    for (const PieceCode type : {Rook, Bishop, Queen}) {
        for (Bits set = PieceSet(static_cast<PieceCode>(p.Mover * type)); set != 0;
             set &= set - 1) {
            n += CountSlider(p, SquareBits.Square[std::countr_zero(set)], type);
        }
    }
    // A pinned knight cannot move at all.
    for (Bits set = PieceSet(static_cast<PieceCode>(p.Mover * Knight)) & ~p.Pinned; set != 0;
         set &= set - 1) {
        n += std::popcount(KnightTargets.Targets[std::countr_zero(set)] & p.Targets);
    }
    return n;
}

// Every move onto the last rank is four moves, one for each promotion.
inline int CountPawnTargets(Bits targets, Bits lastRank) {
    return std::popcount(targets) + 3 * std::popcount(targets & lastRank);
}

int CountFreePawns(const Position& p, Bits pawns) {
    Bits one;
    Bits two;
    Bits left;
    Bits right;
    Bits lastRank;
    if (p.Mover == White) {
        one = (pawns << 8) & p.Empty;
        two = ((one & Rank3) << 8) & p.Empty;
        left = ((pawns & ~FileA) << 7) & p.Capturable;
        right = ((pawns & ~FileH) << 9) & p.Capturable;
        lastRank = Rank8;
    } else {
        one = (pawns >> 8) & p.Empty;
        two = ((one & Rank6) >> 8) & p.Empty;
        left = ((pawns & ~FileA) >> 9) & p.Capturable;
        right = ((pawns & ~FileH) >> 7) & p.Capturable;
        lastRank = Rank1;
    }
    return CountPawnTargets(one & p.Targets, lastRank) + std::popcount(two & p.Targets) +
           CountPawnTargets(left & p.Targets, lastRank) +
           CountPawnTargets(right & p.Targets, lastRank);
}

// A pawn pinned on its file may still step forward; one pinned on a diagonal ahead of it may
// take the pinning piece.
int CountPinnedPawn(const Position& p, int s) {
    const int offset = PinOffsetOf(p, s);
    const int forward = 10 * p.Mover;
    const bool promotes = p.Mover == White ? s >= 81 : s <= 38;
    const int each = promotes ? 4 : 1;
    if (offset == forward || offset == -forward) {
        const int t = s + forward;
        if (Board[t] != 0) {
            return 0;
        }
        const bool onStartRank = p.Mover == White ? s <= 38 : s >= 81;
        const bool doubleStep = onStartRank && Board[t + forward] == 0 &&
                                (p.Targets & SquareBits.Bit[t + forward]) != 0;
        return ((p.Targets & SquareBits.Bit[t]) != 0 ? each : 0) + (doubleStep ? 1 : 0);
    }
    if (offset == 9 * p.Mover || offset == 11 * p.Mover) {
        return (p.Capturable & p.Targets & SquareBits.Bit[s + offset]) != 0 ? each : 0;
    }
    return 0;
}

int CountPawns(const Position& p) {
    const Bits pawns = PieceSet(static_cast<PieceCode>(p.Mover * Pawn));
    int n = CountFreePawns(p, pawns & ~p.Pinned);
    for (Bits set = pawns & p.Pinned; set != 0; set &= set - 1) {
        n += CountPinnedPawn(p, SquareBits.Square[std::countr_zero(set)]);
    }
    return n;
}

// Each target square is tested with the king lifted, so that it cannot hide the square behind
// it from a line along which it is attacked.
int CountKingMoves(const Position& p) {
    const Side by = static_cast<Side>(-p.Mover);
    const Bits reachable = p.Empty | p.Capturable;
    int n = 0;
    Board[p.King] = 0;
    for (int d = FirstLine; d <= LastLine; ++d) {
        const int t = p.King + DirectionOffsets[d];
        if ((reachable & SquareBits.Bit[t]) != 0 && IsAttacked(static_cast<Square>(t), by) == 0) {
            ++n;
        }
    }
    Board[p.King] = static_cast<PieceCode>(p.Mover * King);
    return n;
}

inline bool CastlingPathFree(int first, int last) {
    for (int s = first; s <= last; ++s) {
        if (Board[s] != 0) {
            return false;
        }
    }
    return true;
}

// Castling out of check is never counted; the king may neither pass nor reach an attacked square.
int CountCastling(const Position& p) {
    const int home = p.Mover == White ? 25 : 95;
    if (p.Checks != 0 || p.King != home || TouchCount[home] != 0) {
        return 0;
    }
    const Side by = static_cast<Side>(-p.Mover);
    const PieceCode rook = static_cast<PieceCode>(p.Mover * Rook);
    int n = 0;
    if (Board[home + 3] == rook && TouchCount[home + 3] == 0 &&
        CastlingPathFree(home + 1, home + 2) &&
        IsAttacked(static_cast<Square>(home + 1), by) == 0 &&
        IsAttacked(static_cast<Square>(home + 2), by) == 0) {
        ++n;
    }
    if (Board[home - 4] == rook && TouchCount[home - 4] == 0 &&
        CastlingPathFree(home - 3, home - 1) &&
        IsAttacked(static_cast<Square>(home - 1), by) == 0 &&
        IsAttacked(static_cast<Square>(home - 2), by) == 0) {
        ++n;
    }
    return n;
}

// En passant empties two squares of one rank, which no pin test sees: it is played on the
// Board and the king looked at.
int CountEnPassant(const Position& p) {
    const int e = EpTarget[Ply];
    if (e == 0) {
        return 0;
    }
    const Side by = static_cast<Side>(-p.Mover);
    const PieceCode pawn = static_cast<PieceCode>(p.Mover * Pawn);
    const int victim = e - 10 * p.Mover;
    const PieceCode taken = Board[victim];
    int n = 0;
    for (const int from : {e - 9 * p.Mover, e - 11 * p.Mover}) {
        if (Board[from] != pawn) {
            continue;
        }
        Board[from] = 0;
        Board[victim] = 0;
        Board[e] = pawn;
        n += IsAttacked(p.King, by) == 0 ? 1 : 0;
        Board[e] = 0;
        Board[victim] = taken;
        Board[from] = pawn;
    }
    return n;
}

}  // namespace

int CountLegalMoves() {
    Position p;
    LookAtPosition(p);
    const int kingMoves = CountKingMoves(p);
    if (p.Checks > 1) {
        return kingMoves;
    }
    return kingMoves + CountPieces(p) + CountPawns(p) + CountEnPassant(p) + CountCastling(p);
}

}  // namespace rules
