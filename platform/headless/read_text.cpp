/*
 * Turns pixels back into text by splitting an 8 x 8 cell into at most two colours and comparing
 * the pattern of either one with the bitmaps of the font. ReadText steps 8 pixels to the right for
 * each character; a count of 0 gives an empty string.
 */
#include <cstring>

#include "platform/font8x8.h"
#include "platform/headless/headless.h"
#include "platform/surface.h"

namespace platform {

namespace {

// The codes the program writes come first where two codes share a glyph.
bool Preferred(int code) {
    static const std::uint8_t german[] = {0x81, 0x84, 0x8E, 0x94, 0x99, 0x9A, 0xE1, 0xED};
    return (code >= 32 && code < 127) || std::memchr(german, code, sizeof german) != nullptr;
}

// The code whose glyph the cell shows in colour ink.
int MatchGlyph(const std::uint8_t cell[8][8], int ink) {
    // One byte a row, the leftmost pixel in the top bit, to match the font: ink at x = 0 and x = 7
    // gives 0x81.
    std::uint8_t rows[8] = {};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (cell[y][x] == ink) {
                rows[y] |= static_cast<std::uint8_t>(0x80 >> x);
            }
        }
    }
    // Pass 0 tries the preferred codes and pass 1 the others, so a lower code with the same glyph
    // cannot win over a preferred one.
    for (int pass = 0; pass < 2; ++pass) {
        for (int code = 0; code < 256; ++code) {
            if (Preferred(code) == (pass == 0) && std::memcmp(rows, Font8x8[code], 8) == 0) {
                return code;
            }
        }
    }
    return -1;
}

char ReadCell(int left, int top) {
    std::uint8_t cell[8][8];
    // Filled in the order the colours appear, -1 while unused; a third colour ends the cell with
    // '?'.
    int colours[2] = {-1, -1};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t colour = GetPixel(left + x, top + y);
            cell[y][x] = colour;
            if (colours[0] < 0 || colours[0] == colour) {
                colours[0] = colour;
            } else if (colours[1] < 0 || colours[1] == colour) {
                colours[1] = colour;
            } else {
                return '?';
            }
        }
    }
    // A cell of a single colour is blank whatever that colour is, so a solid block also reads as a
    // space.
    if (colours[1] < 0) {
        return ' ';
    }
    for (int ink : colours) {
        int code = MatchGlyph(cell, ink);
        // Passes over the -1 of no match and codes up to 32, which gives the second colour its
        // turn as ink.
        if (code > 32) {
            return static_cast<char>(code);
        }
    }
    return '?';
}

}  // namespace

std::string ReadText(int x, int y, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += ReadCell(x + 8 * i, y);
    }
    return text;
}

}  // namespace platform
