// Time of day in hundredths of a second, and the time between two stamps.
#pragma once

#include <cstdint>

namespace engine {

std::int32_t ClockNow();                                   // hundredths since midnight
std::int32_t ElapsedTime(std::int32_t a, std::int32_t b);  // across midnight too; never 0

}  // namespace engine
