// The mouse over the platform's driver; without a mouse every operation does nothing.
#pragma once

#include <cstdint>

namespace devices {

struct CursorShape {
    std::uint16_t ScreenMask[16];  // rows top to bottom, bit 15 = leftmost pixel
    std::uint16_t PointerMask[16];
    std::uint16_t HotX, HotY;
};

extern bool MousePresent;       // the driver answered the reset: mouse input is read
extern std::int16_t MouseMaxX;  // largest x and y passed to the driver
extern std::int16_t MouseMaxY;
extern const CursorShape HandCursor;       // the pointer between the computer's moves
extern const CursorShape HourglassCursor;  // the pointer while the computer thinks

void MouseInit();       // reset the driver, set MousePresent, install the exit hook
void MouseFitScreen();  // ranges to the screen, pointer shown
void MouseShow();
void MouseHide();
bool LeftButtonDown();
bool RightButtonDown();
void MouseSetPosition(int x, int y);
bool MousePressInfo(int button, int& count, int& x, int& y);
bool MouseReleaseInfo(int button, int& count, int& x, int& y);
void MouseSetXRange(int min, int max);
void MouseSetYRange(int min, int max);
void MouseSetShape(const CursorShape& shape);  // the same shape twice is one driver call
void MouseExit();                              // the exit hook: reset the driver, speaker off

}  // namespace devices
