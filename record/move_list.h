// The move list on screen, with scrolling.
#pragma once

#include "rules/game_state.h"

namespace record {

void ListAddMove(const rules::Move& move);  // after a game half-move was made
void ListTakeBack(int n, rules::Side side);  // after half-move n of side was taken back

}  // namespace record
