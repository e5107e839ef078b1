// Pseudo-legal move generation into the MoveStack, in a fixed order; the Score is left 0.
#pragma once

#include <cstdint>

namespace rules {

void GenerateMoves(std::int16_t depth);  // depth > 0 all moves, <= 0 captures, promotions, castling

}  // namespace rules
