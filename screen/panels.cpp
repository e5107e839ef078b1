/*
 * Draws bevelled panels and text fields on the platform's surface and turns clock counts into
 * text. The coordinate and Rect overloads lead to one drawing routine for each kind, and the
 * clocks go through TextField. While ScreenShown is false nothing is drawn; otherwise each routine
 * hides the pointer, fills its background, draws over it and shows the pointer again. ThickBevel
 * is the one state the panels share.
 */
#include "screen/panels.h"

#include "devices/mouse.h"
#include "platform/surface.h"

namespace screen {

bool ThickBevel = true;

void HidePointer() {
    if (devices::MousePresent) {
        devices::MouseHide();
    }
}

void ShowPointer() {
    if (devices::MousePresent) {
        devices::MouseShow();
    }
}

// The early return stands before HidePointer, so hide and show stay paired.
void Panel(int x1, int y1, int x2, int y2) {
    if (!platform::ScreenShown) {
        return;
    }
    HidePointer();
    platform::SetFillColor(PanelColour);
    platform::Bar(x1, y1, x2, y2);
    platform::SetColor(LitEdgeColour);
    platform::Line(x1, y2, x1, y1);
    platform::Line(x1, y1, x2, y1);
    if (ThickBevel) {
        platform::Line(x1 + 1, y2 - 1, x1 + 1, y1 + 1);
        platform::Line(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
    }
    // The shade starts one pixel in from the left and stops one below the top, so the bottom left
    // and top right corners keep the lit colour; the inner bevel does the same.
    platform::SetColor(ShadeEdgeColour);
    platform::Line(x1 + 1, y2, x2, y2);
    platform::Line(x2, y2, x2, y1 + 1);
    if (ThickBevel) {
        platform::Line(x1 + 2, y2 - 1, x2 - 1, y2 - 1);
        platform::Line(x2 - 1, y2 - 1, x2 - 1, y1 + 2);
    }
    ShowPointer();
}

// Leaves ThickBevel true whatever it was before.
void ThinPanel(int x1, int y1, int x2, int y2) {
    ThickBevel = false;
    Panel(x1, y1, x2, y2);
    ThickBevel = true;
}

void Panel(const Rect& r) {
    Panel(r.X1, r.Y1, r.X2, r.Y2);
}

void ThinPanel(const Rect& r) {
    ThinPanel(r.X1, r.Y1, r.X2, r.Y2);
}

namespace {

// Clears the field's strip when it has a width and leaves the font set for its text.
void PrepareField(int x0, int y0, int c, int r, const std::string& text, std::uint8_t w) {
    // OwnLength measures the text already cut, so the strip fits what is drawn. Width 0 skips the
    // bar and leaves the old pixels.
    int width = w == OwnLength ? static_cast<int>(text.size()) : w;
    if (width > 0) {
        // For origin (436, 30), column 6, row 2, width 8 the bar covers x 482 to 548 and y 43 to
        // 51, around text starting at x 482 with its middle at y 47.
        platform::SetFillColor(PanelColour);
        platform::Bar(x0 + CellWidth * c - 2, y0 + CellHeight * r - 7, x0 + CellWidth * (c + width),
                      y0 + CellHeight * r + 1);
    }
    platform::SetTextStyle(platform::DefaultFont, 1);
    platform::SetTextJustify(platform::LeftText, platform::CenterText);
}

void DrawText(int x, int y, const std::string& text, int colour) {
    platform::SetColor(colour);
    platform::OutTextXY(x, y, text);
}

// "»": the text goes on beyond its field.
constexpr char CutMark = '\xAF';
constexpr std::uint8_t Uncut = OwnLength;  // a room that never cuts (the clocks)

// The text cut to the field's room with the mark in its last cell; the room is the width
// unless the field names one, none for NoClearing and OwnLength.
std::string CutToRoom(const std::string& text, std::uint8_t w, std::uint8_t room) {
    const std::size_t limit = room != 0 ? room : w == OwnLength ? 0 : w;
    // Limit 0 must return here, as limit - 1 would wrap round. With width 14 and no room named, 20
    // characters become 13 and the mark.
    if (room == Uncut || limit == 0 || text.size() <= limit) {
        return text;
    }
    return text.substr(0, limit - 1) + CutMark;
}

}  // namespace

void TextField(int x0, int y0, int c, int r, const std::string& text, std::uint8_t style,
               std::uint8_t w) {
    TextField(Field{{x0, y0}, c, r, w}, text, style);
}

void TextField(const Field& f, const std::string& whole, std::uint8_t style) {
    if (!platform::ScreenShown) {
        return;
    }
    const std::string text = CutToRoom(whole, f.Width, f.Room);
    HidePointer();
    PrepareField(f.Origin.X0, f.Origin.Y0, f.Column, f.Row, text, f.Width);
    int x = f.Origin.X0 + CellWidth * f.Column - 2;
    int y = f.Origin.Y0 + CellHeight * f.Row - 3;
    if (style == StylePlain) {
        DrawText(x, y, text, platform::Black);
    } else if (style == StyleRaised) {
        // The shadow goes first, one pixel right and down, so the text covers it where they
        // overlap. Any style but plain and raised is drawn engraved.
        DrawText(x + 1, y + 1, text, platform::Black);
        DrawText(x, y, text, platform::White);
    } else {
        DrawText(x + 1, y + 1, text, platform::White);
        DrawText(x, y, text, platform::Black);
    }
    ShowPointer();
}

void ColourTextField(int x0, int y0, int c, int r, const std::string& text, int colour,
                     std::uint8_t w) {
    ColourTextField(Field{{x0, y0}, c, r, w}, text, colour);
}

void ColourTextField(const Field& f, const std::string& whole, int colour) {
    if (!platform::ScreenShown) {
        return;
    }
    const std::string text = CutToRoom(whole, f.Width, f.Room);
    HidePointer();
    PrepareField(f.Origin.X0, f.Origin.Y0, f.Column, f.Row, text, f.Width);
    DrawText(f.Origin.X0 + CellWidth * f.Column - 2, f.Origin.Y0 + CellHeight * f.Row - 3, text,
             colour);
    ShowPointer();
}

namespace {

// Pads only; 100 hours stay three digits.
std::string TwoDigits(std::int64_t n) {
    std::string digits = std::to_string(n);
    return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

std::string TimeText(std::int32_t t) {
    // The 64-bit sum keeps the rounding from overflowing. 366150 gives 3662 s, then 1 h, 1 min and
    // 2 s: "01:01:02".
    std::int64_t s = (static_cast<std::int64_t>(t) + 50) / 100;
    std::int64_t h = s / 3600;
    std::int64_t m = (s - 3600 * h) / 60;
    std::int64_t sec = s - 3600 * h - 60 * m;
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(sec);
}

void ShowTime(int x0, int y0, int c, int r, std::int32_t t, std::uint8_t style, std::uint8_t w) {
    if (!platform::ScreenShown) {
        return;
    }
    TextField(Field{{x0, y0}, c, r, w, Uncut}, TimeText(t), style);
}

void ShowTime(const Field& f, std::int32_t t, std::uint8_t style) {
    if (!platform::ScreenShown) {
        return;
    }
    // Uncut replaces the field's own room, so a time of 100 hours or more, nine characters long,
    // keeps its last digit.
    TextField(Field{f.Origin, f.Column, f.Row, f.Width, Uncut}, TimeText(t), style);
}

}  // namespace screen
