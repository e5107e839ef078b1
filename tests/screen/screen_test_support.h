// Shared helpers of the screen tests: a clean headless surface and reading fields back.
#pragma once

#include <string>

#include "platform/headless/headless.h"
#include "platform/surface.h"
#include "rules/settings.h"
#include "screen/panels.h"

namespace screen_test {

// The text of n cells of the field at column c, row r of an origin, read from the pixels.
inline std::string FieldText(screen::FieldOrigin o, int c, int r, int n) {
    return platform::ReadText(o.X0 + 8 * c - 2, o.Y0 + 10 * r - 7, n);
}

// Every pixel of the rectangle (corners inclusive) has the colour.
inline bool AllColour(int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (platform::GetPixel(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

inline void FreshSurface() {
    platform::HeadlessReset();
    platform::ClearDevice();
    rules::SetSettingDefaults();
    screen::ThickBevel = true;
}

}  // namespace screen_test
