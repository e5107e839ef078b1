// Panels, text fields on the 8 x 10 cell grid, and clock texts.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"
#include "screen/layout.h"

namespace screen {

inline constexpr std::uint8_t StylePlain = 0;     // black text
inline constexpr std::uint8_t StyleRaised = 1;    // white text over a black shadow
inline constexpr std::uint8_t StyleEngraved = 2;  // black text over a white shadow

inline constexpr int PanelColour = platform::LightGray;     // the face of panels and text fields
inline constexpr int LitEdgeColour = platform::White;       // a panel's top and left bevel
inline constexpr int ShadeEdgeColour = platform::DarkGray;  // its bottom and right bevel

extern bool ThickBevel;  // two-pixel bevels; cleared around small panels

void HidePointer();  // before drawing, when a mouse is present (the driver nests)
void ShowPointer();  // after drawing, when a mouse is present

void Panel(int x1, int y1, int x2, int y2);
void ThinPanel(int x1, int y1, int x2, int y2);  // Panel with ThickBevel cleared, then set again
void Panel(const Rect& r);
void ThinPanel(const Rect& r);
void TextField(int x0, int y0, int c, int r, const std::string& text, std::uint8_t style,
               std::uint8_t w);
void TextField(const Field& f, const std::string& text, std::uint8_t style);
void ColourTextField(int x0, int y0, int c, int r, const std::string& text, int colour,
                     std::uint8_t w);
void ColourTextField(const Field& f, const std::string& text, int colour);
std::string TimeText(std::int32_t t);  // hundredths as h:mm:ss, seconds rounded half up
void ShowTime(int x0, int y0, int c, int r, std::int32_t t, std::uint8_t style, std::uint8_t w);
void ShowTime(const Field& f, std::int32_t t, std::uint8_t style);

}  // namespace screen
