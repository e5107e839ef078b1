// Reading translated screens back: a headless snapshot put back on the surface, so that the font
// reader reads what the screen showed at the moment a script chose (a prompt while its dialog
// waits for the number), and the pixels beside a field, which a text too long for it would
// change.
#pragma once

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "screen/layout.h"

namespace english_screen {

// The PNG's pixels as palette indices on the surface: 1 put back, 0 unreadable or of another
// palette.
inline int LoadSnapshot(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return 0;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) ||
        image.width != platform::ScreenWidth || image.height != platform::ScreenHeight) {
        return 0;
    }
    for (int y = 0; y < platform::ScreenHeight; ++y) {
        for (int x = 0; x < platform::ScreenWidth; ++x) {
            const std::uint8_t* p = &rgb[3 * (static_cast<std::size_t>(y) * image.width + x)];
            const std::uint32_t colour = (p[0] << 16) | (p[1] << 8) | p[2];
            int index = 0;
            while (index < 16 && platform::Palette[index] != colour) {
                ++index;
            }
            if (index == 16) {
                return 0;
            }
            platform::Pixels[y][x] = static_cast<std::uint8_t>(index);
        }
    }
    return 1;
}

// The pixels of count cells after the field's last one, no further than the screen's edge.
inline std::string PixelsAfter(const screen::Field& f, int count) {
    const int left = f.Origin.X0 + screen::CellWidth * (f.Column + f.Width) - 2;
    const int right = std::min(left + screen::CellWidth * count, platform::ScreenWidth);
    const int top = f.Origin.Y0 + screen::CellHeight * f.Row - 7;
    std::string pixels;
    for (int y = top; y < top + screen::CellHeight; ++y) {
        for (int x = left; x < right; ++x) {
            pixels += static_cast<char>(platform::GetPixel(x, y));
        }
    }
    return pixels;
}

}  // namespace english_screen
