// The think driver's engine part: iterative deepening at the root, levels and clocks. The layer
// above makes the computer's move from it: BeginThink, the book's move or SearchBestMove and
// the best move played, then EndThink.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace engine {

extern std::int16_t LastScore;   // value of the last root search; after a think, of the move
extern rules::Move SavedBest;    // the move that was best when the best move last changed
extern std::int32_t ThinkStart;  // ClockNow at the start of the current think

// DepthLimit lies this far beyond the depth of the iteration that sets it.
inline constexpr std::int16_t DepthLimitMargin = 3;
std::int16_t IterationDepth();  // the depth of the iteration that runs (or ran last)

void BeginThink();  // the hourglass, the think's stamps and times, RootSide the side to move
// Searches the position by iterative deepening: true when the best move stands first in the
// root list (MoveStack[0], not made) to be played; false when there is none to play, after
// "Matt" or "Patt" were shown (GameOver set), or "Matt" for a capturable king.
bool SearchBestMove();
// The think's time on RootSide's clock (and in ClockRecord when a move was played), the side
// marker, ReplayEnd and the hand pointer; the search's time and nodes unless the book moved.
void EndThink(bool bookMove, bool played);
// Every table and result of the engine as at start-up: killers, best line, counters, last
// score, no observer.
void ResetEngine();

}  // namespace engine
