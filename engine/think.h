// The think driver: book step, iterative deepening at the root, levels and clocks.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace engine {

extern std::int16_t LastScore;   // value of the last root search; after a think, of the move
extern rules::Move SavedBest;    // the move that was best when the best move last changed
extern std::int32_t ThinkStart;  // ClockNow at the start of the current think

void Think();  // one move for the computer, for whichever side is to move
// Every table and result of the engine as at start-up: killers, best line, counters, last
// score, no observer.
void ResetEngine();

}  // namespace engine
