/*
 * Keeps a mouse driver's state in MouseDriver. Motion and button changes enter through
 * MouseDriverMove and MouseDriverButton, and the Mouse functions query or set the state.
 * MouseReset has to succeed first: until then the queries return empty values and the setters do
 * nothing. The queries for position and buttons poll for input before they answer.
 */
#include "platform/mouse_driver.h"

#include <algorithm>
#include <cstring>

#include "platform/backend_table.h"
#include "platform/mouse_driver_state.h"

namespace platform {

MouseDriverState MouseDriver;
bool MouseInstalled = true;

namespace {

// std::clamp needs a minimum no greater than the maximum; the range functions keep that by
// ordering their arguments.
void ClampToRanges() {
    MouseDriver.X = std::clamp(MouseDriver.X, MouseDriver.MinX, MouseDriver.MaxX);
    MouseDriver.Y = std::clamp(MouseDriver.Y, MouseDriver.MinY, MouseDriver.MaxY);
}

ButtonInfo TakeInfo(int button, ButtonCounter counters[2]) {
    int b = button & 1;
    ButtonInfo info{MouseDriver.Buttons, counters[b].Count, counters[b].X, counters[b].Y};
    // Asking uses up the count, but the place of the last event stays for later calls.
    counters[b].Count = 0;
    return info;
}

}  // namespace

void MouseDriverMove(int x, int y) {
    MouseDriver.X = x;
    MouseDriver.Y = y;
    ClampToRanges();
}

void MouseDriverButton(int button, bool down) {
    int bit = 1 << (button & 1);
    // A report of the state the button already has is dropped, so only real changes are counted
    // and the XOR below flips the bit the right way.
    if (((MouseDriver.Buttons & bit) != 0) == down) {
        return;
    }
    MouseDriver.Buttons ^= bit;
    ButtonCounter& counter =
        down ? MouseDriver.Presses[button & 1] : MouseDriver.Releases[button & 1];
    counter.Count++;
    // The event is placed where the pointer is now, so a move must be reported before the button
    // change that follows it.
    counter.X = MouseDriver.X;
    counter.Y = MouseDriver.Y;
}

std::uint16_t MouseReset() {
    if (!MouseInstalled) {
        MouseDriver.Active = false;
        return 0;
    }
    // The count of shapes is a running total and outlives the reset, which returns the rest to its
    // defaults.
    int shapeCalls = MouseDriver.ShapeCalls;
    MouseDriver = MouseDriverState{};
    MouseDriver.ShapeCalls = shapeCalls;
    MouseDriver.Active = true;
    ActiveBackend().PointerPlaced();
    return 0xFFFF;
}

void MouseShowPointer() {
    // Shows stop at 0 while hides add up: after two hides from 0 it takes two shows to make the
    // pointer visible, and an extra show is not saved up.
    if (MouseDriver.Active && MouseDriver.ShowCount < 0) {
        MouseDriver.ShowCount++;
    }
}

void MouseHidePointer() {
    if (MouseDriver.Active) {
        MouseDriver.ShowCount--;
    }
}

MouseState MouseGetState() {
    if (!MouseDriver.Active) {
        return {};
    }
    PollInput(PollKind::MouseState);
    return {MouseDriver.Buttons, MouseDriver.X, MouseDriver.Y};
}

void MouseSetPos(int x, int y) {
    if (MouseDriver.Active) {
        MouseDriverMove(x, y);
        // Tells the backend that the program placed the pointer; MouseDriverMove alone does not.
        ActiveBackend().PointerPlaced();
    }
}

ButtonInfo MousePressed(int button) {
    if (!MouseDriver.Active) {
        return {};
    }
    PollInput(PollKind::MouseState);
    return TakeInfo(button, MouseDriver.Presses);
}

ButtonInfo MouseReleased(int button) {
    if (!MouseDriver.Active) {
        return {};
    }
    PollInput(PollKind::MouseRelease);
    return TakeInfo(button, MouseDriver.Releases);
}

void MouseXRange(int min, int max) {
    if (MouseDriver.Active) {
        MouseDriver.MinX = std::min(min, max);
        MouseDriver.MaxX = std::max(min, max);
        // A pointer outside the new range is moved to its edge at once.
        ClampToRanges();
    }
}

void MouseYRange(int min, int max) {
    if (MouseDriver.Active) {
        MouseDriver.MinY = std::min(min, max);
        MouseDriver.MaxY = std::max(min, max);
        ClampToRanges();
    }
}

void MouseGraphicsCursor(int hotX, int hotY, const std::uint16_t masks[32]) {
    if (!MouseDriver.Active) {
        return;
    }
    MouseDriver.HotX = hotX;
    MouseDriver.HotY = hotY;
    std::memcpy(MouseDriver.Masks, masks, sizeof MouseDriver.Masks);
    MouseDriver.ShapeCalls++;
}

bool MousePointerVisible() {
    return MouseDriver.Active && MouseDriver.ShowCount == 0;
}

}  // namespace platform
