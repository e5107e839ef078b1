// The PC mouse driver's functions 0..9; positions are screen pixels.
#pragma once

#include <cstdint>

namespace platform {

struct MouseState {
    int Buttons;  // bit 0 left, bit 1 right
    int X, Y;
};

struct ButtonInfo {
    int Buttons;  // the button state now
    int Count;    // presses (or releases) since the last such call
    int X, Y;     // position of the last press (or release)
};

// 0: 0xFFFF when a mouse is installed; the pointer hidden and centred, counts cleared, the
// ranges the whole screen, the arrow shape.
std::uint16_t MouseReset();
void MouseShowPointer();               // 1: nesting with hide
void MouseHidePointer();               // 2
MouseState MouseGetState();            // 3
void MouseSetPos(int x, int y);        // 4
ButtonInfo MousePressed(int button);   // 5
ButtonInfo MouseReleased(int button);  // 6
void MouseXRange(int min, int max);    // 7
void MouseYRange(int min, int max);    // 8
void MouseGraphicsCursor(int hotX, int hotY, const std::uint16_t masks[32]);  // 9
bool MousePointerVisible();  // the nesting count says shown

}  // namespace platform
