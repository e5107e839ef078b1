/*
 * Draws and measures text made of pen strokes. Each code page 437 byte is first turned into one or
 * two plain letters, whose glyph strings hold coordinate pairs; the strokes go to the surface
 * through Line and the umlaut dots through PutPixel, both in DrawColour. Measuring and drawing
 * walk the same letters and add up the same widths, so a change to one must be made in the other.
 */
#include "platform/stroke_font.h"

#include <cmath>

#include "platform/surface.h"
#include "platform/surface_state.h"

namespace platform {

namespace {

// Hershey units: the capitals stand from -12 (cap line) to 9 (base line).
constexpr double CapLine = -12.0;
// Halfway between the cap line and the base line: (-12 + 9) / 2.
constexpr double CapMiddle = -1.5;

// Pixels per Hershey unit: at size 4 a unit is one pixel and a capital, 21 units high, spans 21
// pixels.
double Scale(int size) {
    return size / 4.0;
}

// Umlauts are drawn as their base letter with two dots; the sharp s as "ss"; the other accented
// vowels (the pseudo-language's) as their letter alone, the font having no accents.
std::string BaseLetters(unsigned char code) {
    switch (code) {
        case 0x85:
            return "a";
        case 0x82:
            return "e";
        case 0x8B:
            return "i";
        case 0x93:
            return "o";
        case 0x97:
            return "u";
        case 0x98:
            return "y";
        case 0x8F:
            return "A";
        case 0x90:
            return "E";
        case 0x84:
            return "a";
        case 0x94:
            return "o";
        case 0x81:
            return "u";
        case 0x8E:
            return "A";
        case 0x99:
            return "O";
        case 0x9A:
            return "U";
        case 0xE1:
            return "ss";
        default:
            // The question mark for other codes keeps the index, code - 32, within the 96 entries
            // of TriplexGlyphs.
            return code >= 32 && code < 128 ? std::string(1, static_cast<char>(code)) : "?";
    }
}

bool HasDots(unsigned char code) {
    return code == 0x84 || code == 0x94 || code == 0x81 || code == 0x8E || code == 0x99 ||
           code == 0x9A;
}

// A glyph string opens with its left and right bounds as characters, so their difference is the
// width: 'G' and ']' give 22 units.
int GlyphWidth(char c) {
    const char* glyph = TriplexGlyphs[static_cast<unsigned char>(c) - 32];
    return glyph[1] - glyph[0];
}

void Dot(double cx, double cy, double radius) {
    int r = static_cast<int>(std::lround(radius));
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            // The extra r fills out small dots: radius 1 allows a sum of 2 and covers a full 3 x 3
            // block, radius 0 a single pixel.
            if (dx * dx + dy * dy <= r * r + r) {
                PutPixel(static_cast<int>(std::lround(cx)) + dx,
                         static_cast<int>(std::lround(cy)) + dy, DrawColour);
            }
        }
    }
}

}  // namespace

int StrokeTextWidth(const std::string& text, int size) {
    double units = 0;
    for (unsigned char code : text) {
        for (char c : BaseLetters(code)) {
            units += GlyphWidth(c);
        }
    }
    return static_cast<int>(std::lround(units * Scale(size)));
}

void DrawStrokeText(int x, int y, const std::string& text, int size, bool top) {
    double scale = Scale(size);
    // The window row of Hershey height 0: at size 4 it lies 12 pixels below y for top alignment,
    // 1.5 for centred.
    double originY = y - (top ? CapLine : CapMiddle) * scale;
    double penX = x;
    for (unsigned char code : text) {
        std::string letters = BaseLetters(code);
        double letterStart = penX;
        double letterWidth = 0;
        for (char c : letters) {
            const char* glyph = TriplexGlyphs[static_cast<unsigned char>(c) - 32];
            bool penDown = false;
            int lastX = 0, lastY = 0;
            for (const char* p = glyph + 2; p[0] != '\0' && p[1] != '\0'; p += 2) {
                // The pair " R" is no point but lifts the pen, so the next point starts a new
                // stroke without a joining line.
                if (p[0] == ' ' && p[1] == 'R') {
                    penDown = false;
                    continue;
                }
                // Measured from the glyph's left bound and rounded only here; penX stays
                // fractional, so rounding errors do not add up along the text.
                int px = static_cast<int>(std::lround(penX + (p[0] - glyph[0]) * scale));
                int py = static_cast<int>(std::lround(originY + (p[1] - 'R') * scale));
                if (penDown) {
                    Line(lastX, lastY, px, py);
                }
                lastX = px;
                lastY = py;
                penDown = true;
            }
            penX += GlyphWidth(c) * scale;
            letterWidth += GlyphWidth(c) * scale;
        }
        if (HasDots(code)) {
            double dotY = originY + (code >= 0x8E ? -15.0 : -6.0) * scale;
            double radius = scale;
            Dot(letterStart + letterWidth * 0.35, dotY, radius);
            Dot(letterStart + letterWidth * 0.65, dotY, radius);
        }
    }
}

}  // namespace platform
