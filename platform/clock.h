// Time of day.
#pragma once

#include <cstdint>

namespace platform {

std::int32_t TimeOfDay();  // hundredths of a second since midnight

}  // namespace platform
