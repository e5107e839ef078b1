// What the think driver tells a front-end besides the screen. The UCI front-end turns these into
// info lines and reads its own input at the poll; the game leaves them empty.
#pragma once

#include <cstdint>

namespace engine {

// A root search's value beyond its window is only a bound: the move is worth at least (Lower) or
// at most (Upper) that much.
enum class ScoreBound : std::int8_t { Lower, Upper };

struct ThinkObserver {
    void (*NewBest)(std::int16_t depth, std::int16_t score);  // row 0 of the best line is its line
    void (*IterationDone)(std::int16_t depth, std::int16_t score);
    void (*RootSearchStarted)(int i, std::int16_t alpha, std::int16_t beta);  // root list entry i
    void (*Polled)();  // at every poll of the search, before the keys are read
    // The root list MoveStack[0 .. ListStart[1]) was generated; it may shorten the list.
    void (*RootMovesGenerated)();
    // Root list entry i failed high or low at this depth, and is searched again.
    void (*WindowFailed)(int i, std::int16_t depth, std::int16_t score, ScoreBound bound);
};

extern ThinkObserver Observer;  // all empty unless a front-end sets them

}  // namespace engine
