// The pieces of one rank as a set of files, found four squares at a time: a rank's eight
// entries lie side by side in the Board, and none of them is OffBoard.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "rules/game_state.h"

namespace rules {

static_assert(std::endian::native == std::endian::little, "a Board entry is read as a lane");

namespace board_rows {

inline constexpr std::uint64_t LowBits = 0x7FFF7FFF7FFF7FFFu;
inline constexpr std::uint64_t SignBits = 0x8000800080008000u;

// The sign bits of the four lanes as bits 0..3.
inline unsigned GatherLanes(std::uint64_t marked) {
    const std::uint64_t ones = (marked >> 15) & 0x0001000100010001u;
    return static_cast<unsigned>((ones * 0x0001000200040008u) >> 48);
}

// The sign bit of each lane that is not 0.
inline std::uint64_t NonZeroLanes(std::uint64_t lanes) {
    return (((lanes & LowBits) + LowBits) | lanes) & SignBits;
}

template <typename Mark>
inline unsigned RankFiles(int rankStart, Mark mark) {
    std::uint64_t low;
    std::uint64_t high;
    std::memcpy(&low, &Board[rankStart], sizeof low);
    std::memcpy(&high, &Board[rankStart + 4], sizeof high);
    return GatherLanes(mark(low)) | GatherLanes(mark(high)) << 4;
}

}  // namespace board_rows

// Bit f set when the square rankStart + f (f = 0 for the a-file) holds a piece of side.
inline unsigned OwnFiles(int rankStart, Side side) {
    if (side == White) {
        return board_rows::RankFiles(rankStart, [](std::uint64_t lanes) {
            return board_rows::NonZeroLanes(lanes) & ~lanes;
        });
    }
    return board_rows::RankFiles(rankStart,
                                 [](std::uint64_t lanes) { return lanes & board_rows::SignBits; });
}

}  // namespace rules
