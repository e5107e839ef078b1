// The 8 x 8 bitmap font of the default text style.
#pragma once

#include <cstdint>

namespace platform {

extern const std::uint8_t Font8x8[256][8];  // by code page 437 code; bit 7 is the leftmost pixel

}  // namespace platform
