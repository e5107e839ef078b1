// The evaluation's positional sum as it was first written: every term recomputed from the board
// at each call. Tests compare the engine's faster evaluation with it position by position.
#pragma once

#include <cstdlib>
#include <cstring>

#include "engine/evaluate.h"
#include "rules/game_state.h"

namespace evaluation_reference {

using engine::CentreTable;
using engine::PawnTable;
using rules::Board;

// How many pawns of each colour (0 white, 1 black) attack a square. Squares are 10 * row + file,
// with files 1 to 8 and rows 2 to 9, so e4 is 55. These tables are shared scratch space, valid for
// one evaluation at a time.
inline std::int16_t PawnAttacks[120][2];
// Files 0 and 9 stay empty, so the neighbours t - 1 and t + 1 of an edge file can be read without
// a test.
inline std::int16_t FileCounts[10][4];
inline std::int16_t WhiteDevelopment;
inline std::int16_t BlackDevelopment;

struct SquareParts {
    std::int8_t File[120];  // s mod 10
    std::int8_t Row[120];   // s div 10
    // 15 for a pawn of that colour (0 white, 1 black) off files c, d, e on its fourth rank or
    // beyond: what it costs in the opening before its side has developed.
    std::int8_t EarlyFlankPawn[2][120];
};

constexpr SquareParts MakeSquareParts() {
    SquareParts parts{};
    for (int s = 0; s < 120; ++s) {
        const int t = s % 10;
        parts.File[s] = static_cast<std::int8_t>(t);
        parts.Row[s] = static_cast<std::int8_t>(s / 10);
        const bool flank = t < 3 || t > 5;
        parts.EarlyFlankPawn[0][s] = static_cast<std::int8_t>(flank && s / 10 > 4 ? 15 : 0);
        // 11 - row turns the board round for Black: a5 is row 6, giving 5 and the charge, while a6
        // gives 4 and none.
        parts.EarlyFlankPawn[1][s] = static_cast<std::int8_t>(flank && 11 - s / 10 > 4 ? 15 : 0);
    }
    return parts;
}

constexpr SquareParts Parts = MakeSquareParts();

inline int FileOf(int s) {
    return Parts.File[s];
}

inline int RowOf(int s) {
    return Parts.Row[s];
}

constexpr int WhitePawns = 0, BlackPawns = 1, WhiteRooks = 2, BlackRooks = 3;

// Colour 0 is white, 1 black; everything a pawn's rules need to know about its own side.
template <int C>
struct Colour {
    static constexpr int Own = C;
    static constexpr int Opposing = 1 - C;
    static constexpr int Ahead = C == 0 ? 10 : -10;
    static constexpr int OwnRooks = C == 0 ? WhiteRooks : BlackRooks;
    static constexpr int OpposingRooks = C == 0 ? BlackRooks : WhiteRooks;
    static constexpr int OpposingPawns = C == 0 ? BlackPawns : WhitePawns;
    static constexpr rules::PieceCode OwnPawn = C == 0 ? rules::Pawn : -rules::Pawn;
    static constexpr rules::Side Side = C == 0 ? rules::White : rules::Black;
    static constexpr int KingStart = C == 0 ? 25 : 95;
    static bool IsOpposingPiece(rules::PieceCode p) {
        // The border marker has to be excluded here because its sign alone would make it a white
        // piece.
        return C == 0 ? p < 0 : (p > 0 && p != rules::OffBoard);
    }
    static int TableSquare(int s) {
        // Mirrors the rank so that both colours share one table: e7 (85) becomes 10 * (11 - 8) + 5
        // = 35, which is e2.
        return C == 0 ? s : 10 * (11 - RowOf(s)) + FileOf(s);
    }
    static bool BeforeSixthRank(int q) {
        // Still true on the sixth rank itself: White up to h6 (78), Black down to a3 (41).
        return C == 0 ? q < 81 : q > 38;
    }
};

// Scores one pawn from its own side's view: s is its square, m its row counted from its own side
// (3 on the second rank), t its file, d its side's development and p the non-pawn material. The
// early returns are ordered: a pawn with an opposing pawn on its file, a backward one, or one with
// an attacked path never reaches the passed-pawn terms.
template <int C>
inline int PawnScore(int s, int m, int t, int d, int p) {
    using K = Colour<C>;
    int v;
    // At exactly 2700 a pawn takes the rank term here but the middle-game branch for passed pawns
    // further down, so the two comparisons are not interchangeable.
    if (p > 2700) {
        v = PawnTable[K::TableSquare(s)];
        if (d < 4) {
            v -= Parts.EarlyFlankPawn[C][s];
        }
    } else {
        v = 4 * m;
    }
    const int own = FileCounts[t][K::Own];
    // Isolated and doubled add up: each of two pawns alone on a file loses 12 + 12 + 15 = 39.
    if (FileCounts[t - 1][K::Own] == 0 && FileCounts[t + 1][K::Own] == 0) {
        v -= 12;
        if (own > 1) {
            v -= 12;
        }
    }
    if (own > 1) {
        v -= 15;
    }
    const int ahead = s + K::Ahead;
    // An own pawn that attacks s protects this one; an own pawn that attacks the square ahead
    // stands beside it, as d4 does for e4 through e5.
    const bool supported = (PawnAttacks[s][K::Own] | PawnAttacks[ahead][K::Own]) != 0;
    if (supported) {
        v += m;
    }
    if (FileCounts[t][K::Opposing] > 0) {
        return v;
    }
    // Backward: no own pawn protects it, and the square ahead is attacked by more opposing pawns
    // than own ones.
    if (PawnAttacks[s][K::Own] == 0 &&
        PawnAttacks[ahead][K::Opposing] > PawnAttacks[ahead][K::Own]) {
        v -= 10;
        if (FileCounts[t][K::OpposingRooks] > 0) {
            v -= 8;
        }
        return v;
    }
    // The walk starts on the pawn's own square, so a pawn under attack by a pawn does not count as
    // passed. It can stop after the sixth rank, because a pawn attacking the seventh would have to
    // stand on its own first rank.
    for (int q = s; K::BeforeSixthRank(q); q += K::Ahead) {
        if (PawnAttacks[q][K::Opposing] > 0) {
            return v;
        }
    }
    if (p < 2700) {
        // A lone white pawn on e5 (m = 6) with no pieces left gets 24 - 12 + 96 + 48 = 156.
        v += 16 * m;
        if (FileCounts[t][K::OwnRooks] > 0) {
            v += 2 * m;
        }
        if (FileCounts[t][K::OpposingRooks] > 0) {
            v -= 2 * m;
        }
        if (p == 0) {
            v += 8 * m;
        }
        if (supported) {
            v += 4 * m;
        }
        // The piece blocks the pawn for good only while no own pawn can take it there.
        if (K::IsOpposingPiece(Board[ahead]) && PawnAttacks[ahead][K::Own] == 0) {
            v -= 4 * m;
        }
    } else {
        v += 8 * m;
        if (supported) {
            v += 2 * m;
        }
    }
    return v;
}

// The pieces on the board by kind (index piece code + 6), each kind in scan order.
struct PieceLists {
    std::int16_t Count[13];
    // 64 places per kind can't overflow, as there are only 64 squares to scan.
    std::int16_t Square[13][64];
};

constexpr int Kind(rules::PieceCode p) {
    // Shifts the codes -6 to 6 to the indices 0 to 12; index 6, the empty square, stays unused.
    return p + 6;
}

// Lists the pieces and fills the scratch tables. PawnAttacks is all 0 between evaluations
// (ClearPawnAttacks), so only the entries of this position are written.
inline void ScanBoard(PieceLists& lists) {
    std::memset(lists.Count, 0, sizeof lists.Count);
    for (int row = 20; row <= 90; row += 10) {
        for (int s = row + 1; s <= row + 8; ++s) {
            const int p = Board[s];
            if (p != 0) {
                const int k = Kind(static_cast<rules::PieceCode>(p));
                lists.Square[k][lists.Count[k]++] = static_cast<std::int16_t>(s);
            }
        }
    }
    std::memset(FileCounts, 0, sizeof FileCounts);
    for (int i = 0; i < lists.Count[Kind(rules::Pawn)]; ++i) {
        const int s = lists.Square[Kind(rules::Pawn)][i];
        ++FileCounts[FileOf(s)][WhitePawns];
        // An edge pawn also counts on a border square. That is harmless, as the index stays inside
        // the table: at most 88 + 11 = 99 for White and at least 31 - 11 = 20 for Black.
        ++PawnAttacks[s + 9][0];
        ++PawnAttacks[s + 11][0];
    }
    for (int i = 0; i < lists.Count[Kind(-rules::Pawn)]; ++i) {
        const int s = lists.Square[Kind(-rules::Pawn)][i];
        ++FileCounts[FileOf(s)][BlackPawns];
        ++PawnAttacks[s - 9][1];
        ++PawnAttacks[s - 11][1];
    }
    for (int i = 0; i < lists.Count[Kind(rules::Rook)]; ++i) {
        ++FileCounts[FileOf(lists.Square[Kind(rules::Rook)][i])][WhiteRooks];
    }
    for (int i = 0; i < lists.Count[Kind(-rules::Rook)]; ++i) {
        ++FileCounts[FileOf(lists.Square[Kind(-rules::Rook)][i])][BlackRooks];
    }
    using rules::TouchCount;
    // Counts castling and the touched home squares b1, c1, f1 and g1. Below 4, flank pawn advances
    // and queen sorties are charged.
    WhiteDevelopment = static_cast<std::int16_t>(rules::HasCastledOf(rules::White) +
                                                 (TouchCount[22] > 0) + (TouchCount[23] > 0) +
                                                 (TouchCount[26] > 0) + (TouchCount[27] > 0));
    BlackDevelopment = static_cast<std::int16_t>(rules::HasCastledOf(rules::Black) +
                                                 (TouchCount[92] > 0) + (TouchCount[93] > 0) +
                                                 (TouchCount[96] > 0) + (TouchCount[97] > 0));
}

// A centre file (c to e) gives 4, no opposing pawn 8, and no own pawn either 5 more, so an open
// d-file is worth 17.
inline int RookScore(int t, int ownPawns, int opposingPawns) {
    int v = (t >= 3 && t <= 5) ? 4 : 0;
    if (FileCounts[t][opposingPawns] == 0) {
        v += 8;
        if (FileCounts[t][ownPawns] == 0) {
            v += 5;
        }
    }
    return v;
}

inline int Distance(int a, int b) {
    return std::abs(FileOf(a) - FileOf(b)) + std::abs(RowOf(a) - RowOf(b));
}

// The middle-game king on s, from its own side's view: castling lost, centre, shelter.
template <int C>
inline int KingSafety(int s) {
    using K = Colour<C>;
    using rules::TouchCount;
    constexpr int start = K::KingStart;
    int v = 0;
    if (rules::HasCastledOf(K::Side) == 0 &&
        (TouchCount[start] > 0 || (TouchCount[start - 4] > 0 && TouchCount[start + 3] > 0))) {
        v -= 35;
    }
    v -= 4 * CentreTable[s];
    const int t = FileOf(s);
    for (int k = -1; k <= 1; ++k) {
        // The king's file and both neighbours are looked at one and two rows ahead. From any
        // square the indices stay within 0 (21 - 21) and 119 (98 + 21).
        if (Board[s + K::Ahead + k] == K::OwnPawn) {
            v += 15;
        }
        if (Board[s + 2 * K::Ahead + k] == K::OwnPawn) {
            v += 6;
        }
        if (FileCounts[t + k][K::OpposingPawns] == 0 && FileCounts[t + k][K::OpposingRooks] > 0) {
            v -= 12;
        }
    }
    return v;
}

inline int PawnsScore(const PieceLists& lists, int p) {
    int h = 0;
    const int white = Kind(rules::Pawn);
    for (int i = 0; i < lists.Count[white]; ++i) {
        const int s = lists.Square[white][i];
        h += PawnScore<0>(s, RowOf(s), FileOf(s), WhiteDevelopment, p);
    }
    const int black = Kind(-rules::Pawn);
    for (int i = 0; i < lists.Count[black]; ++i) {
        const int s = lists.Square[black][i];
        // Black's row is mirrored so that PawnScore sees it as its own side does, and the result
        // is subtracted to keep the sum in White's view.
        h -= PawnScore<1>(s, 11 - RowOf(s), FileOf(s), BlackDevelopment, p);
    }
    return h;
}

// Knights, bishops and the bishop pair, and the bishop blocking its centre pawn.
inline int MinorsScore(const PieceLists& lists) {
    int h = 0;
    for (int i = 0; i < lists.Count[Kind(rules::Knight)]; ++i) {
        // Halved for each knight by integer division; halving the total instead could differ by a
        // point from the expected value.
        h += CentreTable[lists.Square[Kind(rules::Knight)][i]] / 2;
    }
    for (int i = 0; i < lists.Count[Kind(-rules::Knight)]; ++i) {
        h -= CentreTable[lists.Square[Kind(-rules::Knight)][i]] / 2;
    }
    for (int i = 0; i < lists.Count[Kind(rules::Bishop)]; ++i) {
        const int s = lists.Square[Kind(rules::Bishop)][i];
        // The bishop on d3 or e3 shuts in a pawn still on d2 or e2; for Black the squares are d6
        // and e6.
        if ((s == 44 || s == 45) && Board[s - 10] == rules::Pawn) {
            h -= 20;
        }
    }
    for (int i = 0; i < lists.Count[Kind(-rules::Bishop)]; ++i) {
        const int s = lists.Square[Kind(-rules::Bishop)][i];
        if ((s == 74 || s == 75) && Board[s + 10] == -rules::Pawn) {
            h += 20;
        }
    }
    if (lists.Count[Kind(rules::Bishop)] >= 2) {
        h += 15;
    }
    if (lists.Count[Kind(-rules::Bishop)] >= 2) {
        h -= 15;
    }
    return h;
}

// Rooks on their files and on the seventh rank.
inline int RooksScore(const PieceLists& lists) {
    int h = 0;
    int whiteHigh = 0;
    int blackLow = 0;
    for (int i = 0; i < lists.Count[Kind(rules::Rook)]; ++i) {
        const int s = lists.Square[Kind(rules::Rook)][i];
        whiteHigh += RowOf(s) >= 8;
        h += RookScore(FileOf(s), WhitePawns, BlackPawns);
    }
    for (int i = 0; i < lists.Count[Kind(-rules::Rook)]; ++i) {
        const int s = lists.Square[Kind(-rules::Rook)][i];
        blackLow += RowOf(s) <= 3;
        h -= RookScore(FileOf(s), BlackPawns, WhitePawns);
    }
    // Rooks on the seventh or eighth rank count only while the enemy king is on those ranks too,
    // and two of them earn 35 together rather than 10 each.
    if (whiteHigh > 0 && RowOf(rules::BlackKingSquare) >= 8) {
        h += whiteHigh >= 2 ? 35 : 10;
    }
    if (blackLow > 0 && RowOf(rules::WhiteKingSquare) <= 3) {
        h -= blackLow >= 2 ? 35 : 10;
    }
    return h;
}

inline int QueensScore(const PieceLists& lists) {
    int h = 0;
    for (int i = 0; i < lists.Count[Kind(rules::Queen)]; ++i) {
        const int s = lists.Square[Kind(rules::Queen)][i];
        if (WhiteDevelopment < 4) {
            // Until development reaches 4, any square off the first rank costs 15, however far out
            // the queen is.
            h -= RowOf(s) != 2 ? 15 : 0;
        } else {
            h -= 2 * Distance(s, rules::BlackKingSquare);
        }
    }
    for (int i = 0; i < lists.Count[Kind(-rules::Queen)]; ++i) {
        const int s = lists.Square[Kind(-rules::Queen)][i];
        if (BlackDevelopment < 4) {
            h += RowOf(s) != 9 ? 15 : 0;
        } else {
            h += 2 * Distance(s, rules::WhiteKingSquare);
        }
    }
    return h;
}

inline int KingsScore(int p, rules::Side side) {
    const int wk = rules::WhiteKingSquare;
    const int bk = rules::BlackKingSquare;
    if (p >= 2700) {
        // Each king is scored from its own side's view, hence the difference. The lower branch
        // reverses the centre's meaning: it costs a king 4 per point in the middle-game and earns
        // 1 per point in the end-game.
        return KingSafety<0>(wk) - KingSafety<1>(bk);
    }
    int h = CentreTable[wk] - CentreTable[bk];
    const int gap = std::abs(wk - bk);
    // Two rows apart on one file, or two files apart on one row. A gap of 2 can't span two rows,
    // since h1 (28) to a2 (31) is already 3. The side to move is charged.
    if (gap == 20 || gap == 2) {
        const int loss = p == 0 ? 30 : 10;
        h += side == rules::White ? -loss : loss;
    }
    return h;
}

// Zeroes just the entries ScanBoard raised, so it needs the same lists; a skipped call would leave
// these attacks counted in the next position.
inline void ClearPawnAttacks(const PieceLists& lists) {
    for (int i = 0; i < lists.Count[Kind(rules::Pawn)]; ++i) {
        const int s = lists.Square[Kind(rules::Pawn)][i];
        PawnAttacks[s + 9][0] = 0;
        PawnAttacks[s + 11][0] = 0;
    }
    for (int i = 0; i < lists.Count[Kind(-rules::Pawn)]; ++i) {
        const int s = lists.Square[Kind(-rules::Pawn)][i];
        PawnAttacks[s - 9][1] = 0;
        PawnAttacks[s - 11][1] = 0;
    }
}

// The positional sum from white's view.
inline int ReferencePositionalSum(int p, rules::Side side) {
    PieceLists lists;
    ScanBoard(lists);
    const int h = PawnsScore(lists, p) + MinorsScore(lists) + RooksScore(lists) +
                  QueensScore(lists) + KingsScore(p, side);
    ClearPawnAttacks(lists);
    return h;
}

}  // namespace evaluation_reference
