// The printer log of the game and the position line.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace record {

extern std::int16_t LineOpen;  // 1 while the printed line waits for black's half-move

void PrintMove(const rules::Move& move);  // after a game half-move; SideToMove is the other side
void PrintTakeBack();  // after a take back; SideToMove is the side whose half-move went back
void PrintPosition();  // the command "DS": the position as one line
// After "DR" changed PrinterOn: opens the printer when printing is now on. A printer that
// cannot be opened gives the error bell and switches printing off again.
void PrinterSwitched();

}  // namespace record
