/*
 * Holds the screen as one palette index per byte and draws pixels, bars and lines into it.
 * PutPixel clips each pixel and Bar clips its rectangle, so coordinates off the screen are
 * allowed; both set SurfaceChanged, which tells a backend that there is something to present. Line
 * goes through PutPixel and so inherits its clipping and the flag.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/surface_state.h"

namespace platform {

const std::uint32_t Palette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                   0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                   0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
std::uint8_t Pixels[ScreenHeight][ScreenWidth];
bool SurfaceChanged;
bool ScreenShown = true;
int DrawColour = White;
int FillColour = White;

void ResetSurface() {
    std::memset(Pixels, 0, sizeof Pixels);
    DrawColour = White;
    FillColour = White;
    ResetTextStyle();
    SurfaceChanged = true;
    ScreenShown = true;
}

void ClearDevice() {
    std::memset(Pixels, 0, sizeof Pixels);
    SurfaceChanged = true;
}

void SetColor(int colour) {
    // Masked to a valid palette index: 16 becomes 0.
    DrawColour = colour & 15;
}

void SetFillColor(int colour) {
    FillColour = colour & 15;
}

void PutPixel(int x, int y, int colour) {
    if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight) {
        Pixels[y][x] = static_cast<std::uint8_t>(colour & 15);
        SurfaceChanged = true;
    }
}

std::uint8_t GetPixel(int x, int y) {
    if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight) {
        return Pixels[y][x];
    }
    return 0;
}

void Bar(int x1, int y1, int x2, int y2) {
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    // The corners must be in order before clipping. A bar wholly outside then ends up with its
    // start past its end, as x1 = 700 and x2 = 639, and the loops write nothing.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, ScreenWidth - 1);
    y2 = std::min(y2, ScreenHeight - 1);
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            Pixels[y][x] = static_cast<std::uint8_t>(FillColour);
        }
    }
    SurfaceChanged = true;
}

void Line(int x1, int y1, int x2, int y2) {
    int dx = std::abs(x2 - x1);
    int dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1;
    int sy = y1 < y2 ? 1 : -1;
    // Bresenham's method for all directions, with dy kept negative. From (0, 0) to (4, 2) the
    // error starts at 2 and the pixels are (0, 0), (1, 1), (2, 1), (3, 2), (4, 2); equal ends give
    // one pixel.
    int error = dx + dy;
    for (;;) {
        PutPixel(x1, y1, DrawColour);
        if (x1 == x2 && y1 == y2) {
            return;
        }
        int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

int GetMaxX() {
    return ScreenWidth - 1;
}

int GetMaxY() {
    return ScreenHeight - 1;
}

}  // namespace platform
