#include "rules/capture_gen.h"

#include <bit>
#include <cstdint>

#include "rules/game_state.h"
#include "rules/move_append.h"
#include "rules/movegen.h"
#include "rules/piece_sets.h"

namespace rules {

namespace {

// The eight line directions in the order GenerateMoves walks them: diagonals, then orthogonals.
inline constexpr int LineOffsets[8] = {-9, -11, 9, 11, -1, 10, 1, -10};
inline constexpr int KnightOffsets[8] = {19, 21, 12, -8, -19, -21, -12, 8};

constexpr bool OnBoard(int s) {
    return s >= 21 && s <= 98 && s % 10 != 0 && s % 10 != 9;
}

// By square bit: the squares along each line up to the edge, and those a knight or a king
// reaches.
struct TargetTables {
    std::uint64_t Line[8][64];
    std::uint64_t Knight[64];
    std::uint64_t King[64];
};

constexpr TargetTables MakeTargetTables() {
    TargetTables t{};
    for (int b = 0; b < 64; ++b) {
        const int s = SquareBits.Square[b];
        for (int d = 0; d < 8; ++d) {
            for (int to = s + LineOffsets[d]; OnBoard(to); to += LineOffsets[d]) {
                t.Line[d][b] |= SquareBits.Bit[to];
            }
            if (OnBoard(s + LineOffsets[d])) {
                t.King[b] |= SquareBits.Bit[s + LineOffsets[d]];
            }
            if (OnBoard(s + KnightOffsets[d])) {
                t.Knight[b] |= SquareBits.Bit[s + KnightOffsets[d]];
            }
        }
    }
    return t;
}

constexpr TargetTables Targets = MakeTargetTables();

constexpr std::uint64_t FileA = 0x0101010101010101u;
constexpr std::uint64_t FileH = FileA << 7;
constexpr std::uint64_t Rank2 = 0xFFu << 8;
constexpr std::uint64_t Rank7 = 0xFFull << 48;

// Written through a local pointer, as GenerateMoves does, with its guard at the MoveStack's end.
inline Move* AddPromotions(Move* next, int from, int to, int captured) {
    for (const PieceCode type : {Queen, Knight, Bishop, Rook}) {
        next = Append(next, from, to, captured);
        (next - 1)->Promotion = type;
    }
    return next;
}

template <Side S>
inline int Victim(int square) {
    return Board[square] * -S;
}

// The sets a list is made from: what may be taken (every piece of the other side but its
// king) and what blocks a line.
struct Sets {
    std::uint64_t Takeable;
    std::uint64_t Occupied;
};

template <Side S>
inline Move* PawnMoves(Move* next, int s, const Sets& sets) {
    constexpr int ahead = S == White ? 10 : -10;
    constexpr int first = S == White ? 11 : -11;
    constexpr int second = S == White ? 9 : -9;
    const bool promotes = S == White ? s >= 81 : s <= 38;
    if (promotes && Board[s + ahead] == 0) {
        next = AddPromotions(next, s, s + ahead, 0);
    }
    for (const int to : {s + first, s + second}) {
        if ((sets.Takeable & SquareBits.Bit[to]) != 0) {
            next = promotes ? AddPromotions(next, s, to, Victim<S>(to))
                            : Append(next, s, to, Victim<S>(to));
        }
    }
    return next;
}

template <Side S>
inline Move* StepMoves(Move* next, int s, const int (&offsets)[8], const Sets& sets) {
    for (const int o : offsets) {
        if ((sets.Takeable & SquareBits.Bit[s + o]) != 0) {
            next = Append(next, s, s + o, Victim<S>(s + o));
        }
    }
    return next;
}

// The first piece along line d from bit b, taken when it may be.
template <Side S>
inline Move* LineCapture(Move* next, int s, int b, int d, const Sets& sets) {
    const std::uint64_t blockers = Targets.Line[d][b] & sets.Occupied;
    if (blockers == 0) {
        return next;
    }
    const int t = LineOffsets[d] > 0 ? std::countr_zero(blockers) : 63 - std::countl_zero(blockers);
    if ((sets.Takeable >> t & 1u) == 0) {
        return next;
    }
    const int to = SquareBits.Square[t];
    return Append(next, s, to, Victim<S>(to));
}

template <Side S>
inline Move* LineMoves(Move* next, int s, int b, int firstLine, int lastLine, const Sets& sets) {
    for (int d = firstLine; d <= lastLine; ++d) {
        next = LineCapture<S>(next, s, b, d, sets);
    }
    return next;
}

inline std::uint64_t SideSet(Side side) {
    std::uint64_t set = 0;
    for (int type = Pawn; type <= King; ++type) {
        set |= PieceSet(static_cast<PieceCode>(side * type));
    }
    return set;
}

// The own pieces that may have a move in the list: every slider, pawns with a victim or on
// the last rank but one, knights and the king with a victim in reach.
template <Side S>
std::uint64_t Movers(const Sets& sets) {
    const std::uint64_t pawns = PieceSet(S * Pawn);
    const std::uint64_t t = sets.Takeable;
    const std::uint64_t takers = S == White ? (pawns & ~FileA & t >> 7) | (pawns & ~FileH & t >> 9)
                                            : (pawns & ~FileH & t << 7) | (pawns & ~FileA & t << 9);
    std::uint64_t movers = takers | (pawns & (S == White ? Rank7 : Rank2)) | PieceSet(S * Rook) |
                           PieceSet(S * Bishop) | PieceSet(S * Queen);
    for (std::uint64_t knights = PieceSet(S * Knight); knights != 0; knights &= knights - 1) {
        const int b = std::countr_zero(knights);
        if ((Targets.Knight[b] & t) != 0) {
            movers |= std::uint64_t{1} << b;
        }
    }
    const std::uint64_t king = PieceSet(S * King);
    if (king != 0 && (Targets.King[std::countr_zero(king)] & t) != 0) {
        movers |= king;
    }
    return movers;
}

template <Side S>
void GenerateList(int first) {
    const std::uint64_t own = SideSet(S);
    const std::uint64_t other = SideSet(-S);
    const Sets sets{other & ~PieceSet(-S * King), own | other};
    Move* next = &MoveStack[first];
    for (std::uint64_t movers = Movers<S>(sets); movers != 0; movers &= movers - 1) {
        const int b = std::countr_zero(movers);
        const int s = SquareBits.Square[b];
        switch (Board[s] * S) {
            case Pawn:
                next = PawnMoves<S>(next, s, sets);
                break;
            case Rook:
                next = LineMoves<S>(next, s, b, 4, 7, sets);
                break;
            case Bishop:
                next = LineMoves<S>(next, s, b, 0, 3, sets);
                break;
            case Knight:
                next = StepMoves<S>(next, s, KnightOffsets, sets);
                break;
            case Queen:
                next = LineMoves<S>(next, s, b, 0, 7, sets);
                break;
            default:
                next = StepMoves<S>(next, s, LineOffsets, sets);
                break;
        }
    }
    next = AppendEnPassant<S>(next);
    MoveCount = static_cast<std::int16_t>(next - MoveStack);
    ListStart[Ply + 1] = MoveCount;
}

}  // namespace

void GenerateCaptures() {
    if (SideToMove == White) {
        GenerateList<White>(ListStart[Ply]);
    } else {
        GenerateList<Black>(ListStart[Ply]);
    }
}

void AppendCaptures() {
    if (SideToMove == White) {
        GenerateList<White>(ListStart[Ply + 1]);
    } else {
        GenerateList<Black>(ListStart[Ply + 1]);
    }
}

}  // namespace rules
