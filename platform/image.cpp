/*
 * Copies rectangles between the surface and a planar buffer. The buffer starts with width and
 * height, each less one and low byte first; then each row follows as four runs of bits, one per
 * plane, and GetImage closes with two zero bytes. The caller provides at least ImageSize bytes for
 * the same corners, and PutImage takes the dimensions from the buffer.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/surface.h"

// Plane order of a saved image: plane 0 holds bit 0 (blue) of each pixel's colour, plane 1
// bit 1 (green), plane 2 bit 2 (red), plane 3 bit 3 (intensity).
namespace platform {

namespace {

// Rounds up to whole bytes: 8 pixels take one, 9 take two.
int RowBytes(int width) {
    return (width + 7) / 8;
}

int Word(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}

}  // namespace

std::uint32_t ImageSize(int x1, int y1, int x2, int y2) {
    int width = std::abs(x2 - x1) + 1;
    int height = std::abs(y2 - y1) + 1;
    // Header, planes and closing bytes: a 10 x 3 image takes 4 + 3 * 4 * 2 + 2 = 30.
    return static_cast<std::uint32_t>(4 + height * 4 * RowBytes(width) + 2);
}

void GetImage(int x1, int y1, int x2, int y2, std::uint8_t* buffer) {
    // The corners may come in either order, and both belong to the image.
    int left = std::min(x1, x2);
    int top = std::min(y1, y2);
    int width = std::abs(x2 - x1) + 1;
    int height = std::abs(y2 - y1) + 1;
    buffer[0] = static_cast<std::uint8_t>((width - 1) & 0xFF);
    buffer[1] = static_cast<std::uint8_t>((width - 1) >> 8);
    buffer[2] = static_cast<std::uint8_t>((height - 1) & 0xFF);
    buffer[3] = static_cast<std::uint8_t>((height - 1) >> 8);
    std::uint8_t* out = buffer + 4;
    int rowBytes = RowBytes(width);
    for (int row = 0; row < height; ++row) {
        for (int plane = 0; plane < 4; ++plane) {
            for (int byte = 0; byte < rowBytes; ++byte) {
                std::uint8_t bits = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    int column = byte * 8 + bit;
                    // Columns beyond the width are padding: their bits stay 0 and no pixel is read
                    // for them.
                    if (column < width && (GetPixel(left + column, top + row) >> plane & 1)) {
                        bits |= static_cast<std::uint8_t>(0x80 >> bit);
                    }
                }
                *out++ = bits;
            }
        }
    }
    out[0] = 0;
    out[1] = 0;
}

void PutImage(int x, int y, const std::uint8_t* buffer) {
    int width = Word(buffer) + 1;
    int height = Word(buffer + 2) + 1;
    int rowBytes = RowBytes(width);
    const std::uint8_t* rows = buffer + 4;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* planes = rows + row * 4 * rowBytes;
        for (int column = 0; column < width; ++column) {
            int colour = 0;
            for (int plane = 0; plane < 4; ++plane) {
                std::uint8_t bits = planes[plane * rowBytes + column / 8];
                // The leftmost pixel is the top bit: column 10 lies in byte 1 under the mask 0x20.
                if (bits & (0x80 >> (column % 8))) {
                    colour |= 1 << plane;
                }
            }
            PutPixel(x + column, y + row, colour);
        }
    }
}

}  // namespace platform
