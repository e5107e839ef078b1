/*
 * Writes the drawing surface to a file through libpng as a palette image, eight bits a pixel: the
 * sixteen Palette entries become its colour table, and the rows of Pixels go out unchanged as
 * colour numbers.
 */
#include <png.h>

#include <cstdio>

#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/surface.h"

namespace platform {

int SavePng(const std::string& path) {
    std::FILE* file = OpenUserFile(path, "wb");  // never waits for a FIFO's reader
    if (file == nullptr) {
        return 0;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this setjmp, so a failure in a later png call
    // also ends in this branch, which frees both structures and closes the file.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return 0;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, ScreenWidth, ScreenHeight, 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[16];
    for (int i = 0; i < 16; ++i) {
        // An entry is 0xRRGGBB and the casts keep the low byte: 0xAA5500 gives 0xAA, 0x55 and 0.
        colours[i].red = static_cast<png_byte>(Palette[i] >> 16);
        colours[i].green = static_cast<png_byte>(Palette[i] >> 8);
        colours[i].blue = static_cast<png_byte>(Palette[i]);
    }
    png_set_PLTE(png, info, colours, 16);
    png_write_info(png, info);
    for (int y = 0; y < ScreenHeight; ++y) {
        png_write_row(png, Pixels[y]);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // fclose writes what is still buffered, so a full disk may show only here.
    return std::fclose(file) == 0 ? 1 : 0;
}

}  // namespace platform
