/*
 * Draws and measures text in the current style, which stays in force until it is set again or
 * reset. OutTextXY turns the reference point into a left edge, then hands the text to the stroke
 * font or draws it cell by cell from the 8 x 8 font.
 */
#include <string>

#include "platform/font8x8.h"
#include "platform/stroke_font.h"
#include "platform/surface.h"
#include "platform/surface_state.h"

namespace platform {

namespace {

int TextFont = DefaultFont;
int TextSize = 1;
int HorizontalJustify = LeftText;
int VerticalJustify = TopText;

void DrawGlyph(int left, int top, std::uint8_t code) {
    for (int row = 0; row < 8 * TextSize; ++row) {
        // Each font pixel becomes a TextSize square: at size 2, rows 0 and 1 both read font row 0.
        // The highest bit is the leftmost pixel.
        std::uint8_t bits = Font8x8[code][row / TextSize];
        for (int column = 0; column < 8 * TextSize; ++column) {
            if (bits & (0x80 >> (column / TextSize))) {
                PutPixel(left + column, top + row, DrawColour);
            }
        }
    }
}

}  // namespace

void ResetTextStyle() {
    TextFont = DefaultFont;
    TextSize = 1;
    HorizontalJustify = LeftText;
    VerticalJustify = TopText;
}

void SetTextStyle(int font, int size) {
    TextFont = font == TriplexFont ? TriplexFont : DefaultFont;
    TextSize = size < 1 ? 1 : size;
}

void SetTextJustify(int horizontal, int vertical) {
    HorizontalJustify = horizontal;
    VerticalJustify = vertical;
}

int TextWidth(const std::string& text) {
    if (TextFont == TriplexFont) {
        return StrokeTextWidth(text, TextSize);
    }
    return static_cast<int>(text.size()) * 8 * TextSize;
}

void OutTextXY(int x, int y, const std::string& text) {
    // Three bitmap characters at size 1 are 24 wide, so centred on 320 they start at 308.
    int left = HorizontalJustify == CenterText ? x - TextWidth(text) / 2 : x;
    bool top = VerticalJustify != CenterText;
    if (TextFont == TriplexFont) {
        DrawStrokeText(left, y, text, TextSize, top);
        return;
    }
    // Half of the cell's height of 8 * TextSize.
    int glyphTop = top ? y : y - 4 * TextSize;
    for (unsigned char code : text) {
        DrawGlyph(left, glyphTop, code);
        left += 8 * TextSize;
    }
}

}  // namespace platform
