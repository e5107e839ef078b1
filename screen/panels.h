// Panels, text fields on the 8 x 10 cell grid, and clock texts.
#pragma once

#include <cstdint>
#include <string>

namespace screen {

inline constexpr std::uint8_t StylePlain = 0;     // black text
inline constexpr std::uint8_t StyleRaised = 1;    // white text over a black shadow
inline constexpr std::uint8_t StyleEngraved = 2;  // black text over a white shadow

// Text field origins of the screen regions: column c, row r writes at x0 + 8c - 2, y0 + 10r - 3.
struct FieldOrigin {
    int X0;
    int Y0;
};
inline constexpr FieldOrigin TitleOrigin{0, 4};
inline constexpr FieldOrigin ClockOrigin{436, 30};
inline constexpr FieldOrigin MoveListOrigin{436, 62};
inline constexpr FieldOrigin CommandOrigin{440, 370};
inline constexpr FieldOrigin InfoOrigin{0, 393};

extern bool ThickBevel;  // two-pixel bevels; cleared around small panels

void HidePointer();  // before drawing, when a mouse is present (the driver nests)
void ShowPointer();  // after drawing, when a mouse is present

void Panel(int x1, int y1, int x2, int y2);
void ThinPanel(int x1, int y1, int x2, int y2);  // Panel with ThickBevel cleared, then set again
void TextField(int x0, int y0, int c, int r, const std::string& text, std::uint8_t style,
               std::uint8_t w);
void ColourTextField(int x0, int y0, int c, int r, const std::string& text, int colour,
                     std::uint8_t w);
std::string TimeText(std::int32_t t);  // hundredths as h:mm:ss, seconds rounded half up
void ShowTime(int x0, int y0, int c, int r, std::int32_t t, std::uint8_t style, std::uint8_t w);

}  // namespace screen
