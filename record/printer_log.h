// The printer log of the game and the position line.
#pragma once

#include "rules/game_state.h"

namespace record {

void PrintMove(const rules::Move& move);
void PrintTakeBack();
void PrintPosition();

}  // namespace record
