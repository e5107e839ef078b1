// Shared helpers of the screen tests: a clean headless surface and reading fields back.
#pragma once

#include <cstring>
#include <string>

#include "platform/font8x8.h"
#include "platform/headless/headless.h"
#include "platform/surface.h"
#include "screen/layout.h"
#include "screen/panels.h"
#include "shell/startup.h"

namespace screen_test {

// The character whose glyph the pixels of colour ink show in the 8 x 8 cell at (left, top),
// whatever the other pixels are (a shadow copy, a panel's edge); ' ' for no ink, '?' for none.
inline char InkCell(int left, int top, int ink) {
    std::uint8_t rows[8] = {};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (platform::GetPixel(left + x, top + y) == ink) {
                rows[y] |= static_cast<std::uint8_t>(0x80 >> x);
            }
        }
    }
    static const std::uint8_t german[] = {0x81, 0x84, 0x8E, 0x94, 0x99, 0x9A, 0xE1, 0xED};
    for (int code = 32; code < 256; ++code) {
        bool written = code < 127 || std::memchr(german, code, sizeof german) != nullptr;
        if (written && std::memcmp(rows, platform::Font8x8[code], 8) == 0) {
            return static_cast<char>(code);
        }
    }
    return '?';
}

inline std::string InkText(int left, int top, int n, int ink) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += InkCell(left + 8 * i, top, ink);
    }
    return text;
}

// The text of n cells of the field at column c, row r of an origin, in colour ink.
inline std::string FieldText(screen::FieldOrigin o, int c, int r, int n, int ink = 0) {
    return InkText(o.X0 + screen::CellWidth * c - 2, o.Y0 + screen::CellHeight * r - 7, n, ink);
}

// The same for a named field, n cells from its column.
inline std::string FieldText(const screen::Field& f, int n, int ink = 0) {
    return FieldText(f.Origin, f.Column, f.Row, n, ink);
}

// What the font reads in n cells of a named field, whatever the colours.
inline std::string ReadField(const screen::Field& f, int n) {
    return platform::ReadText(f.Origin.X0 + screen::CellWidth * f.Column - 2,
                              f.Origin.Y0 + screen::CellHeight * f.Row - 7, n);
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
    shell::SetSettingDefaults();
    screen::ThickBevel = true;
}

}  // namespace screen_test
