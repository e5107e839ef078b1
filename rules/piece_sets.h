// The squares of each kind of piece as a set of 64 bits, bit 8 * (rank - 1) + (file - 1).
// MakeMove and UnmakeMove keep the sets; whatever writes the Board otherwise calls IndexPieces
// before they are read again (the engine indexes at the start of each search and evaluation).
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace rules {

extern std::uint64_t PieceSets[13];  // indexed by piece code + 6; [6] is unused

struct SquareBitTables {
    std::uint64_t Bit[120];   // the set of the one square; 0 off the board
    std::int16_t Square[64];  // the square of a bit
};

constexpr SquareBitTables MakeSquareBitTables() {
    SquareBitTables t{};
    for (int s = 21; s <= 98; ++s) {
        if (s % 10 != 0 && s % 10 != 9) {
            const int bit = 8 * (s / 10 - 2) + s % 10 - 1;
            t.Bit[s] = std::uint64_t{1} << bit;
            t.Square[bit] = static_cast<std::int16_t>(s);
        }
    }
    return t;
}

inline constexpr SquareBitTables SquareBits = MakeSquareBitTables();

inline std::uint64_t& PieceSet(PieceCode p) {
    return PieceSets[p + 6];
}

inline void TogglePiece(PieceCode p, int s) {
    PieceSets[p + 6] ^= SquareBits.Bit[s];
}

void IndexPieces();  // every set built again from the Board

}  // namespace rules
