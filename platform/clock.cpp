/*
 * Measures intervals between time-of-day stamps that wrap at midnight.
 */
#include "platform/clock.h"

namespace platform {

std::int32_t ClockNow() {
    return TimeOfDay();
}

std::int32_t ElapsedTime(std::int32_t a, std::int32_t b) {
    if (a > b) {
        // From 8639990 to 20: 8640020 - 8639990 = 30.
        b += 8640000;
    }
    const std::int32_t d = b - a;
    return d == 0 ? 1 : d;
}

}  // namespace platform
