// The window and the page take input events in bursts: a press and its release taken in one
// go would never show the button down. So after a press no more events are taken until the
// program has asked for the button state, or for a while; the queries right after that one (the
// main loop asks for the left button, then at once for the right) see the press too. Each
// backend hands in its own clock; included only inside platform/.
#pragma once

#include <cstdint>

#include "platform/backend_table.h"

namespace platform {

inline constexpr std::int64_t PressShowMilliseconds = 50;  // the longest a press is held unasked
// A query within this many milliseconds of the first still sees the press; inclusive, so that
// a clock tick between the two queries does not lose a quick right click.
inline constexpr std::int64_t PressQueriesMilliseconds = 1;

struct PressHold {
    bool Unseen;             // a press was taken that the program has not asked about yet
    std::int64_t PressedAt;  // when it was taken
    std::int64_t HoldUntil;  // queries until this time, inclusive, still see it
};

extern PressHold ButtonPress;

void PressTaken(std::int64_t now);                 // the backend has just taken a press
bool HoldEvents(PollKind kind, std::int64_t now);  // true: take no events at this poll

}  // namespace platform
