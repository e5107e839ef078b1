/*
 * Turns two 64-bit pawn sets into a cached PawnStructure. LookUpPawns hashes the pair to a single
 * slot; on a miss it expands the sets to board squares and MakeEntry rebuilds that slot in place.
 * The file and attack counts of both colours must be complete before AddPawn judges a pawn,
 * because it reads both sides. Table and scratch arrays are shared, so calls must not overlap, and
 * a returned reference describes its structure only until another lookup replaces the same slot.
 */
#include "engine/pawn_structure.h"

#include <bit>
#include <cassert>
#include <cstring>

#include "engine/evaluate.h"
#include "rules/piece_sets.h"

namespace engine {

namespace {

constexpr int CacheBits = 13;
PawnStructure Cache[1 << CacheBits];

// Scratch of one entry's making; PawnAttacks is all 0 between makings (ClearAttacks).
std::int16_t PawnAttacks[120][2];  // pawns attacking a square: [0] white, [1] black
std::int16_t PawnCounts[10][2];    // pawns per file, files 0 and 9 stay 0

// Mirrors the board so that both colours share one set of formulas: a black pawn on 84 has Row 11
// - 8 = 3 and TableSquare 34, just like a white pawn on 34.
template <int C>
struct Colour {
    static constexpr int Own = C;
    static constexpr int Opposing = 1 - C;
    static constexpr int Ahead = C == 0 ? 10 : -10;
    static int Row(int s) {
        return C == 0 ? s / 10 : 11 - s / 10;
    }
    static int TableSquare(int s) {
        return C == 0 ? s : 10 * (11 - s / 10) + s % 10;
    }
    // True up to and including row 7 as the pawn's side counts. Row 8 needs no test: only enemy
    // pawns on their own first rank could attack it, and none stand there.
    static bool BeforeSixthRank(int q) {
        return C == 0 ? q < 81 : q > 38;
    }
    static int EarlyFlank(int s) {
        // Files 1, 2, 6, 7 and 8 count from row 5 on: a white pawn on 56 costs 15, one on 46 or 54
        // nothing.
        const int t = s % 10;
        return (t < 3 || t > 5) && Row(s) > 4 ? 15 : 0;
    }
};

inline std::size_t Slot(std::uint64_t white, std::uint64_t black) {
    // Different multipliers keep a position and its colour-swapped twin from sharing a hash by
    // design; the high bits are taken because they depend on the most input bits.
    const std::uint64_t mix = white * 0x9E3779B97F4A7C15u ^ black * 0xC2B2AE3D27D4EB4Fu;
    return static_cast<std::size_t>(mix >> (64 - CacheBits));
}

// The squares of a set of at most 8 pawns, in scan order; returns their number.
int Squares(std::uint64_t set, std::int16_t* squares) {
    int n = 0;
    // Clears the lowest set bit, so the loop runs once per pawn.
    for (; set != 0; set &= set - 1) {
        squares[n++] = rules::SquareBits.Square[std::countr_zero(set)];
    }
    return n;
}

// Looks only for enemy attacks on the pawn's square and its path; the caller has already made sure
// that the file holds no enemy pawn. For a white pawn on 64 it tests 64 and 74.
template <int C>
bool IsPassed(int s) {
    using K = Colour<C>;
    for (int q = s; K::BeforeSixthRank(q); q += K::Ahead) {
        if (PawnAttacks[q][K::Opposing] > 0) {
            return false;
        }
    }
    return true;
}

// The pawn on s: its bases and its structure terms; a backward or passed pawn is noted for
// the terms that the evaluation adds.
template <int C>
void AddPawn(PawnStructure& e, int s) {
    using K = Colour<C>;
    const int sign = C == 0 ? 1 : -1;
    const int m = K::Row(s);
    const int t = s % 10;
    e.TableBase = static_cast<std::int16_t>(e.TableBase + sign * PawnTable[K::TableSquare(s)]);
    e.RankBase = static_cast<std::int16_t>(e.RankBase + sign * 4 * m);
    std::int16_t& flank = C == 0 ? e.WhiteFlank : e.BlackFlank;
    flank = static_cast<std::int16_t>(flank + K::EarlyFlank(s));
    int v = 0;
    const int own = PawnCounts[t][K::Own];
    // The empty border files 0 and 9 let edge pawns use the same test. Two isolated pawns doubled
    // on a file lose 24 + 15 = 39 each.
    if (PawnCounts[t - 1][K::Own] == 0 && PawnCounts[t + 1][K::Own] == 0) {
        v -= own > 1 ? 24 : 12;
    }
    if (own > 1) {
        v -= 15;
    }
    const int ahead = s + K::Ahead;
    const bool supported = (PawnAttacks[s][K::Own] | PawnAttacks[ahead][K::Own]) != 0;
    if (supported) {
        v += m;
    }
    if (PawnCounts[t][K::Opposing] == 0) {
        if (PawnAttacks[s][K::Own] == 0 &&
            PawnAttacks[ahead][K::Opposing] > PawnAttacks[ahead][K::Own]) {
            v -= 10;
            e.BackwardFile[C][e.BackwardCount[C]++] = static_cast<std::uint8_t>(t);
        } else if (IsPassed<C>(s)) {
            e.Passed[C][e.PassedCount[C]++] = {static_cast<std::uint8_t>(s),
                                               static_cast<std::uint8_t>(m), supported,
                                               PawnAttacks[ahead][K::Own] != 0};
        }
    }
    e.Structure = static_cast<std::int16_t>(e.Structure + sign * v);
}

void MakeEntry(PawnStructure& e, const std::int16_t* white, int whiteCount,
               const std::int16_t* black, int blackCount) {
    const std::uint64_t whiteSet = e.WhitePawns;
    const std::uint64_t blackSet = e.BlackPawns;
    // Every sum and count below accumulates, so the old contents must go; the key is saved first
    // because this wipes it too.
    e = {};
    e.WhitePawns = whiteSet;
    e.BlackPawns = blackSet;
    std::memset(PawnCounts, 0, sizeof PawnCounts);
    for (int i = 0; i < whiteCount; ++i) {
        ++PawnCounts[white[i] % 10][0];
        ++PawnAttacks[white[i] + 9][0];
        ++PawnAttacks[white[i] + 11][0];
        e.PawnFiles[0] = static_cast<std::uint16_t>(e.PawnFiles[0] | 1u << (white[i] % 10));
    }
    for (int i = 0; i < blackCount; ++i) {
        ++PawnCounts[black[i] % 10][1];
        ++PawnAttacks[black[i] - 9][1];
        ++PawnAttacks[black[i] - 11][1];
        e.PawnFiles[1] = static_cast<std::uint16_t>(e.PawnFiles[1] | 1u << (black[i] % 10));
    }
    for (int i = 0; i < whiteCount; ++i) {
        AddPawn<0>(e, white[i]);
    }
    for (int i = 0; i < blackCount; ++i) {
        AddPawn<1>(e, black[i]);
    }
    // Zeroing just the squares touched restores the all-0 state the next making relies on, without
    // clearing the whole array.
    for (int i = 0; i < whiteCount; ++i) {
        PawnAttacks[white[i] + 9][0] = 0;
        PawnAttacks[white[i] + 11][0] = 0;
    }
    for (int i = 0; i < blackCount; ++i) {
        PawnAttacks[black[i] - 9][1] = 0;
        PawnAttacks[black[i] - 11][1] = 0;
    }
}

}  // namespace

const PawnStructure& LookUpPawns(std::uint64_t white, std::uint64_t black) {
    assert(std::popcount(white) <= 8 && std::popcount(black) <= 8);
    PawnStructure& e = Cache[Slot(white, black)];
    // Both full sets are compared, so two structures that share a slot replace each other but are
    // never confused.
    if (e.WhitePawns != white || e.BlackPawns != black) {
        std::int16_t whiteSquares[8];
        std::int16_t blackSquares[8];
        const int whiteCount = Squares(white, whiteSquares);
        const int blackCount = Squares(black, blackSquares);
        e.WhitePawns = white;
        e.BlackPawns = black;
        MakeEntry(e, whiteSquares, whiteCount, blackSquares, blackCount);
    }
    return e;
}

}  // namespace engine
