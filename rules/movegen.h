// Pseudo-legal move generation into the MoveStack, in a fixed order; the Score is left 0.
#pragma once

#include <cstdint>

#include "platform/text_catalog.h"

namespace rules {

// The console line of the fatal stop when a list would run past the end of the MoveStack.
inline constexpr char StackOverflowText[] =
    N_(" FEHLER: Zugstapel \x9A"
       "berlauf");

void GenerateMoves(std::int16_t depth);  // depth > 0 all moves, <= 0 captures, promotions, castling
// The moves of GenerateMoves(1) that take nothing and promote to nothing, castling among them,
// in its order, put after the list at Ply and extending it.
void GenerateQuiets();

}  // namespace rules
