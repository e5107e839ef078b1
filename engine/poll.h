// The search's look at the outside world, once per 501 nodes: clocks, counters, keys, time.
#pragma once

#include <cstdint>

namespace engine {

// Level mode 2: the think may run until TimeLimit (hundredths since ThinkStart); the driver
// moves the limit between AverageTarget and at most three times MoveTime as the search settles.
extern std::int32_t AverageTarget;  // this move's share that keeps the average on course
extern std::int32_t TimeLimit;      // the poll stops the think from here on
extern bool StopRequested;          // the think stops at the next poll; cleared as a think begins

void Poll();
void RequestStop();  // the space bar's request, for every front-end: the next poll stops the think
void StartAverageTime();                       // at the start of a think in level mode 2
void AdjustAverageTime(bool bestMoveChanged);  // after each completed iteration in level mode 2

}  // namespace engine
