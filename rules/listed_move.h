// A move given by its squares and promotion, told apart from one that is not in the position:
// what lets a stored move be tried before any list is made.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace rules {

// 1 when GenerateMoves(1) at Ply would list the move from-to with the promotion; move is then
// set as it would be listed, its Score 0. 0 otherwise, move untouched.
int ListedMove(int from, int to, int promotion, Move& move);

}  // namespace rules
