// Time of day, and the time between two stamps.
#pragma once

#include <cstdint>

namespace platform {

std::int32_t TimeOfDay();                                  // hundredths of a second since midnight
std::int32_t ClockNow();                                   // the game's clock: TimeOfDay
std::int32_t ElapsedTime(std::int32_t a, std::int32_t b);  // across midnight too; never 0
// A running count of milliseconds for timing within a think: a steady clock, or the headless
// backend's virtual one.
std::int64_t Milliseconds();

}  // namespace platform
