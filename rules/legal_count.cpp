#include "rules/legal_count.h"

#include <bit>
#include <cstdint>

#include "rules/game_state.h"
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
inline constexpr int FirstStraight = 4;     // lines 0..3 are diagonals, 4..7 ranks and files
inline constexpr Square LastOfRank2 = 38;   // h2
inline constexpr Square FirstOfRank7 = 81;  // a7

// The squares of each line from a square to the edge, and the jumps of a king, a knight and the
// other side's pawns, by bit.
struct SquareTables {
    Bits Line[64][8];
    Bits KingTargets[64];
    Bits KnightTargets[64];
    Bits PawnAttackers[2][64];  // [side to move is white]: where the other side's pawns take from
};

constexpr SquareTables MakeSquareTables() {
    SquareTables t{};
    for (int bit = 0; bit < 64; ++bit) {
        const int s = SquareBits.Square[bit];
        for (int d = FirstLine; d <= LastLine; ++d) {
            for (int q = s + DirectionOffsets[d]; SquareBits.Bit[q] != 0;
                 q += DirectionOffsets[d]) {
                t.Line[bit][d] |= SquareBits.Bit[q];
            }
            t.KingTargets[bit] |= SquareBits.Bit[s + DirectionOffsets[d]];
        }
        for (int d = FirstJump; d <= LastJump; ++d) {
            t.KnightTargets[bit] |= SquareBits.Bit[s + DirectionOffsets[d]];
        }
        t.PawnAttackers[1][bit] = SquareBits.Bit[s + 9] | SquareBits.Bit[s + 11];
        t.PawnAttackers[0][bit] = SquareBits.Bit[s - 9] | SquareBits.Bit[s - 11];
    }
    return t;
}

inline constexpr SquareTables Tables = MakeSquareTables();

inline int BitOf(int s) {
    return std::countr_zero(SquareBits.Bit[s]);
}

// The nearest square of a set of squares on line d, seen from the line's start.
inline int Nearest(Bits set, int d) {
    return DirectionOffsets[d] > 0 ? std::countr_zero(set) : 63 - std::countl_zero(set);
}

// The squares along line d from bit up to and including the first occupied one.
inline Bits LineReach(int bit, int d, Bits occupied) {
    const Bits line = Tables.Line[bit][d];
    const Bits blockers = line & occupied;
    return blockers == 0 ? line : line ^ Tables.Line[Nearest(blockers, d)][d];
}

// The other side's pieces as sets, with the sliders by the kind of line they move along.
struct Attackers {
    Bits Pawns;
    Bits Knights;
    Bits King;
    Bits Sliders[2];  // [0] diagonal: bishops and queens, [1] straight: rooks and queens
};

inline Bits SlidersOn(const Attackers& a, int d) {
    return a.Sliders[d >= FirstStraight ? 1 : 0];
}

// What every count reads: whose move it is, where a move may go and which pieces are pinned.
struct Position {
    Side Mover;
    Square King;
    int KingBit;
    Bits Own;
    Bits Occupied;
    Bits Empty;
    Bits Capturable;  // the other side's pieces but its king
    // Where a move other than the king's may end: empty or capturable, and while in check only
    // the checking piece's square and the squares between it and the king.
    Bits Targets;
    Attackers Other;
    int Checks;
    Bits Pinned;
    int PinCount;
    std::int8_t PinnedAt[8];  // bits
    std::int8_t PinLine[8];   // the line from the king through the pinned piece
};

// Whether the pieces a of the side not to move attack the square at bit, the board occupied as
// given.
bool Attacked(const Attackers& a, Side mover, int bit, Bits occupied) {
    if ((Tables.KnightTargets[bit] & a.Knights) != 0 || (Tables.KingTargets[bit] & a.King) != 0 ||
        (Tables.PawnAttackers[mover == White ? 1 : 0][bit] & a.Pawns) != 0) {
        return true;
    }
    for (int d = FirstLine; d <= LastLine; ++d) {
        const Bits sliders = SlidersOn(a, d);
        const Bits blockers = Tables.Line[bit][d] & occupied;
        if ((blockers & sliders) != 0 && ((sliders >> Nearest(blockers, d)) & 1) != 0) {
            return true;
        }
    }
    return false;
}

// Looks along one line from the king: an attacker on it gives check, an own piece followed by
// one is pinned.
void ExamineLine(Position& p, int d, Bits& evasions) {
    const Bits sliders = SlidersOn(p.Other, d);
    const Bits blockers = Tables.Line[p.KingBit][d] & p.Occupied;
    if ((blockers & sliders) == 0) {
        return;
    }
    const int first = Nearest(blockers, d);
    if (((sliders >> first) & 1) != 0) {
        ++p.Checks;
        evasions |= Tables.Line[p.KingBit][d] ^ Tables.Line[first][d];
        return;
    }
    if (((p.Own >> first) & 1) == 0) {
        return;
    }
    const Bits beyond = blockers & Tables.Line[first][d];
    if (beyond != 0 && ((sliders >> Nearest(beyond, d)) & 1) != 0) {
        p.Pinned |= Bits{1} << first;
        p.PinnedAt[p.PinCount] = static_cast<std::int8_t>(first);
        p.PinLine[p.PinCount] = static_cast<std::int8_t>(d);
        ++p.PinCount;
    }
}

void FindChecksAndPins(Position& p) {
    const Attackers& a = p.Other;
    Bits evasions = (Tables.KnightTargets[p.KingBit] & a.Knights) |
                    (Tables.PawnAttackers[p.Mover == White ? 1 : 0][p.KingBit] & a.Pawns);
    p.Checks = std::popcount(evasions);
    for (int d = FirstLine; d <= LastLine; ++d) {
        ExamineLine(p, d, evasions);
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
    p.KingBit = BitOf(p.King);
    const auto other = [&p](PieceCode type) {
        return PieceSet(static_cast<PieceCode>(-p.Mover * type));
    };
    p.Own = 0;
    for (PieceCode type = Pawn; type <= King; ++type) {
        p.Own |= PieceSet(static_cast<PieceCode>(p.Mover * type));
    }
    p.Other.Pawns = other(Pawn);
    p.Other.Knights = other(Knight);
    p.Other.King = other(King);
    p.Other.Sliders[0] = other(Bishop) | other(Queen);
    p.Other.Sliders[1] = other(Rook) | other(Queen);
    p.Capturable = p.Other.Pawns | p.Other.Knights | p.Other.Sliders[0] | p.Other.Sliders[1];
    p.Occupied = p.Own | p.Capturable | p.Other.King;
    p.Empty = ~p.Occupied;
    p.Targets = p.Empty | p.Capturable;
    p.Pinned = 0;
    p.PinCount = 0;
    FindChecksAndPins(p);
}

int PinLineOf(const Position& p, int bit) {
    for (int i = 0; i < p.PinCount; ++i) {
        if (p.PinnedAt[i] == bit) {
            return p.PinLine[i];
        }
    }
    return 0;
}

// Line d ^ 2 runs opposite to line d.
inline int Opposite(int d) {
    return d ^ 2;
}

// A pinned rook, bishop or queen moves only along the pin, if it moves along such lines at all.
int CountSlider(const Position& p, int bit, PieceCode type) {
    const DirectionRange range = PieceDirections[type];
    Bits reach = 0;
    if (((p.Pinned >> bit) & 1) != 0) {
        const int d = PinLineOf(p, bit);
        if (d >= range.First && d <= range.Last) {
            reach = LineReach(bit, d, p.Occupied) | LineReach(bit, Opposite(d), p.Occupied);
        }
    } else {
        for (int d = range.First; d <= range.Last; ++d) {
            reach |= LineReach(bit, d, p.Occupied);
        }
    }
    return std::popcount(reach & p.Targets);
}

int CountPieces(const Position& p) {
    int n = 0;
    for (const PieceCode type : {Rook, Bishop, Queen}) {
        for (Bits set = PieceSet(static_cast<PieceCode>(p.Mover * type)); set != 0;
             set &= set - 1) {
            n += CountSlider(p, std::countr_zero(set), type);
        }
    }
    // A pinned knight cannot move at all.
    for (Bits set = PieceSet(static_cast<PieceCode>(p.Mover * Knight)) & ~p.Pinned; set != 0;
         set &= set - 1) {
        n += std::popcount(Tables.KnightTargets[std::countr_zero(set)] & p.Targets);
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
int CountPinnedPawn(const Position& p, int bit) {
    const int s = SquareBits.Square[bit];
    const int offset = DirectionOffsets[PinLineOf(p, bit)];
    const int forward = 10 * p.Mover;
    const bool promotes = p.Mover == White ? s >= FirstOfRank7 : s <= LastOfRank2;
    const int each = promotes ? 4 : 1;
    if (offset == forward || offset == -forward) {
        const int t = s + forward;
        if (Board[t] != 0) {
            return 0;
        }
        const bool onStartRank = p.Mover == White ? s <= LastOfRank2 : s >= FirstOfRank7;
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
        n += CountPinnedPawn(p, std::countr_zero(set));
    }
    return n;
}

// Each target square is tested with the king lifted, so that it cannot hide the square behind
// it from a line along which it is attacked.
int CountKingMoves(const Position& p) {
    const Bits lifted = p.Occupied ^ (Bits{1} << p.KingBit);
    int n = 0;
    for (Bits set = Tables.KingTargets[p.KingBit] & (p.Empty | p.Capturable); set != 0;
         set &= set - 1) {
        n += Attacked(p.Other, p.Mover, std::countr_zero(set), lifted) ? 0 : 1;
    }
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
    const int home = KingHome(p.Mover);
    if (p.Checks != 0 || p.King != home || TouchCount[home] != 0) {
        return 0;
    }
    const PieceCode rook = static_cast<PieceCode>(p.Mover * Rook);
    const auto safe = [&p](int s) { return !Attacked(p.Other, p.Mover, BitOf(s), p.Occupied); };
    int n = 0;
    const int kingSideRook = home + KingSideRookStep;
    const int queenSideRook = home + QueenSideRookStep;
    if (Board[kingSideRook] == rook && TouchCount[kingSideRook] == 0 &&
        CastlingPathFree(home + 1, kingSideRook - 1) && safe(home + 1) &&
        safe(home + CastlingKingStep)) {
        ++n;
    }
    if (Board[queenSideRook] == rook && TouchCount[queenSideRook] == 0 &&
        CastlingPathFree(queenSideRook + 1, home - 1) && safe(home - 1) &&
        safe(home - CastlingKingStep)) {
        ++n;
    }
    return n;
}

// En passant empties two squares of one rank, which no pin test sees: the king is looked at
// with the board as the capture leaves it.
int CountEnPassant(const Position& p) {
    const int e = EpTarget[Ply];
    if (e == 0) {
        return 0;
    }
    const PieceCode pawn = static_cast<PieceCode>(p.Mover * Pawn);
    Attackers after = p.Other;
    const Bits taken = SquareBits.Bit[e - 10 * p.Mover];
    after.Pawns &= ~taken;
    int n = 0;
    for (const int from : {e - 9 * p.Mover, e - 11 * p.Mover}) {
        if (Board[from] == pawn) {
            const Bits occupied = (p.Occupied ^ taken ^ SquareBits.Bit[from]) | SquareBits.Bit[e];
            n += Attacked(after, p.Mover, p.KingBit, occupied) ? 0 : 1;
        }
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
