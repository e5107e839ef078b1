// What the think driver tells a front-end besides the screen. The UCI front-end turns these into
// info lines and reads its own input at the poll; the game leaves them empty.
#pragma once

#include <cstdint>

namespace engine {

struct ThinkObserver {
    void (*NewBest)(std::int16_t depth, std::int16_t score);  // row 0 of the best line is its line
    void (*IterationDone)(std::int16_t depth, std::int16_t score);
    void (*RootSearchStarted)(int i, std::int16_t alpha, std::int16_t beta);  // root list entry i
    void (*Polled)();  // at every poll of the search, before the keys are read
    // The root list MoveStack[0 .. ListStart[1]) was generated; it may shorten the list.
    void (*RootMovesGenerated)();
};

extern ThinkObserver Observer;  // all empty unless a front-end sets them

}  // namespace engine
