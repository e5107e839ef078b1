/*
 * Wraps the platform's mouse driver so that callers need not ask whether there is a mouse.
 * MouseInit detects it and sets MousePresent; without a mouse, showing, moving and shaping the
 * pointer do nothing and the queries return fixed answers. MouseFitScreen comes after MouseInit,
 * once the screen has its size, and replaces the default limits, which positions and ranges are
 * clamped to. The last shape given is remembered to spare the driver repeats, so each reset here
 * also clears ShapeGiven.
 */
#include "devices/mouse.h"

#include <cstdlib>

#include "platform/mouse_driver.h"
#include "platform/speaker.h"
#include "platform/surface.h"

namespace devices {

bool MousePresent;
std::int16_t MouseMaxX = 79;
std::int16_t MouseMaxY = 24;

const CursorShape HandCursor = {{0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE000, 0xE000, 0xE000,
                                 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000},
                                {0x1E00, 0x1200, 0x1200, 0x1200, 0x1200, 0x13FF, 0x1249, 0x1249,
                                 0xF249, 0x9001, 0x9001, 0x9001, 0x8001, 0x8001, 0x8001, 0xFFFF},
                                5,
                                0};

const CursorShape HourglassCursor = {
    {0x0000, 0x0000, 0x0000, 0x0000, 0x8001, 0xC003, 0xE007, 0xF00F, 0xE007, 0xC003, 0x8001, 0x0000,
     0x0000, 0x0000, 0x0000, 0xFFFF},
    {0x0000, 0x7FFE, 0x6006, 0x300C, 0x1818, 0x0C30, 0x0660, 0x03C0, 0x0660, 0x0C30, 0x1998, 0x33CC,
     0x67E6, 0x7FFE, 0x0000, 0x0000},
    7,
    7};

namespace {

// The shape last given to the driver; a driver reset forgets it.
CursorShape CurrentShape;
// CurrentShape means something only while this is true.
bool ShapeGiven = false;
bool ExitHookInstalled = false;

void ExitHook() {
    MouseExit();
}

// Cuts at the upper limit only; a negative value goes through unchanged.
int ClampX(int x) {
    return x > MouseMaxX ? MouseMaxX : x;
}

int ClampY(int y) {
    return y > MouseMaxY ? MouseMaxY : y;
}

bool SameShape(const CursorShape& a, const CursorShape& b) {
    for (int row = 0; row < 16; ++row) {
        if (a.ScreenMask[row] != b.ScreenMask[row] || a.PointerMask[row] != b.PointerMask[row]) {
            return false;
        }
    }
    return a.HotX == b.HotX && a.HotY == b.HotY;
}

bool ButtonBit(int buttons, int button) {
    return ((buttons >> button) & 1) != 0;
}

}  // namespace

void MouseInit() {
    MousePresent = platform::MouseReset() == 0xFFFF;
    ShapeGiven = false;
    MouseMaxX = 79;
    MouseMaxY = 24;
    // MouseInit may run again, but atexit would register the hook once per call.
    if (!ExitHookInstalled) {
        ExitHookInstalled = true;
        std::atexit(ExitHook);
    }
}

void MouseFitScreen() {
    if (!MousePresent) {
        return;
    }
    platform::MouseReset();
    ShapeGiven = false;
    // The limits must be set before the ranges, which are clamped to them: with the old 79 still
    // in place, a maximum of 639 would be cut to 79.
    MouseMaxX = static_cast<std::int16_t>(platform::GetMaxX());
    MouseMaxY = static_cast<std::int16_t>(platform::GetMaxY());
    MouseSetXRange(0, MouseMaxX);
    MouseSetYRange(0, MouseMaxY);
}

void MouseShow() {
    if (MousePresent) {
        platform::MouseShowPointer();
    }
}

void MouseHide() {
    if (MousePresent) {
        platform::MouseHidePointer();
    }
}

bool LeftButtonDown() {
    return MousePresent && ButtonBit(platform::MouseGetState().Buttons, 0);
}

bool RightButtonDown() {
    return MousePresent && ButtonBit(platform::MouseGetState().Buttons, 1);
}

void MouseSetPosition(int x, int y) {
    if (MousePresent) {
        platform::MouseSetPos(ClampX(x), ClampY(y));
    }
}

// Returns whether the button is down now, while count and position come from the driver's record
// of presses. button is a bit number, 0 for left and 1 for right.
bool MousePressInfo(int button, int& count, int& x, int& y) {
    if (!MousePresent) {
        count = x = y = 0;
        return false;
    }
    platform::ButtonInfo info = platform::MousePressed(button);
    count = info.Count;
    x = info.X;
    y = info.Y;
    return ButtonBit(info.Buttons, button);
}

bool MouseReleaseInfo(int button, int& count, int& x, int& y) {
    if (!MousePresent) {
        count = x = y = 0;
        // True means that the button is up, so without a mouse a caller waiting for the release
        // does not hang.
        return true;
    }
    platform::ButtonInfo info = platform::MouseReleased(button);
    count = info.Count;
    x = info.X;
    y = info.Y;
    return !ButtonBit(info.Buttons, button);
}

void MouseSetXRange(int min, int max) {
    if (MousePresent) {
        platform::MouseXRange(ClampX(min), ClampX(max));
    }
}

void MouseSetYRange(int min, int max) {
    if (MousePresent) {
        platform::MouseYRange(ClampY(min), ClampY(max));
    }
}

void MouseSetShape(const CursorShape& shape) {
    // A shape already in place is not sent again, which makes repeated calls with the same cursor
    // cheap.
    if (!MousePresent || (ShapeGiven && SameShape(CurrentShape, shape))) {
        return;
    }
    CurrentShape = shape;
    ShapeGiven = true;
    // The driver takes both masks as one array: the screen mask in 0 to 15, the pointer mask in 16
    // to 31.
    std::uint16_t masks[32];
    for (int row = 0; row < 16; ++row) {
        masks[row] = shape.ScreenMask[row];
        masks[16 + row] = shape.PointerMask[row];
    }
    platform::MouseGraphicsCursor(shape.HotX, shape.HotY, masks);
}

// Also runs at program exit through the hook, so it must bear being called twice. It resets the
// driver even without a mouse, and silences the speaker so that no tone outlasts the program.
void MouseExit() {
    platform::MouseReset();
    ShapeGiven = false;
    platform::NoSound();
}

}  // namespace devices
