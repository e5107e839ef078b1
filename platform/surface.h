// The 640 x 480 screen of palette indices 0..15 and the drawing operations on it.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 480;

inline constexpr int DefaultFont = 0;  // the 8 x 8 bitmap font, code page 437
inline constexpr int TriplexFont = 1;  // the stroke font of the title screen
inline constexpr int LeftText = 0;     // horizontal alignment
inline constexpr int CenterText = 1;   // horizontal or vertical alignment
inline constexpr int TopText = 2;      // vertical alignment: y is the top of the cell

// The default 16-colour palette as 0xRRGGBB; it is never changed.
extern const std::uint32_t Palette[16];
// Its entries by name, as drawing procedures take them.
inline constexpr int Black = 0;
inline constexpr int Blue = 1;
inline constexpr int Green = 2;
inline constexpr int Cyan = 3;
inline constexpr int Red = 4;
inline constexpr int Magenta = 5;
inline constexpr int Brown = 6;
inline constexpr int LightGray = 7;
inline constexpr int DarkGray = 8;
inline constexpr int LightBlue = 9;
inline constexpr int LightGreen = 10;
inline constexpr int LightCyan = 11;
inline constexpr int LightRed = 12;
inline constexpr int LightMagenta = 13;
inline constexpr int Yellow = 14;
inline constexpr int White = 15;
extern std::uint8_t Pixels[ScreenHeight][ScreenWidth];  // what the screen shows
extern bool SurfaceChanged;  // set by every drawing operation, cleared when presented
// False where nobody sees the surface (the UCI front-end, makebook): the screen's procedures
// then draw nothing. Set once at start-up; the headless reset shows the screen again.
extern bool ScreenShown;

void ClearDevice();  // whole screen in Black
void SetColor(int colour);
void SetFillColor(int colour);              // solid fill pattern in that colour
void Bar(int x1, int y1, int x2, int y2);   // filled rectangle, corners inclusive, no outline
void Line(int x1, int y1, int x2, int y2);  // one pixel wide, in the drawing colour
void SetTextStyle(int font, int size);
void SetTextJustify(int horizontal, int vertical);
void OutTextXY(int x, int y, const std::string& text);  // drawing colour, no background
int TextWidth(const std::string& text);
int GetMaxX();  // 639
int GetMaxY();  // 479
std::uint8_t GetPixel(int x, int y);
void PutPixel(int x, int y, int colour);

// Saved images in the 16-colour plane layout: width - 1 and height - 1 as 16-bit little-endian
// words, then per pixel row four bit planes of ceil(width / 8) bytes each (leftmost pixel in
// the highest bit), then two padding bytes.
std::uint32_t ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, std::uint8_t* buffer);
void PutImage(int x, int y, const std::uint8_t* buffer);  // copy mode

}  // namespace platform
