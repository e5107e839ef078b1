// The mouse driver's inner state; the backends move it and draw the pointer from it.
#pragma once

#include <cstdint>

namespace platform {

struct ButtonCounter {
    int Count = 0;  // presses or releases since the last information call
    int X = 0, Y = 0;
};

struct MouseDriverState {
    bool Active = false;  // reset answered: a mouse is installed
    int ShowCount = -1;   // 0 visible; every hide lowers it, a show raises it up to 0
    int Buttons = 0;
    int X = 320, Y = 240;  // a reset centres the pointer
    int MinX = 0, MaxX = 639, MinY = 0, MaxY = 479;
    ButtonCounter Presses[2];
    ButtonCounter Releases[2];
    int HotX = 0, HotY = 0;
    // A reset gives an arrow: screen mask keeps all but the arrow, pointer mask draws it white.
    std::uint16_t Masks[32] = {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
                               0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F,
                               0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                               0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};
    int ShapeCalls = 0;  // pointer shapes handed to the driver (function 9)
};

extern MouseDriverState MouseDriver;  // the one driver
extern bool MouseInstalled;           // a reset will find a mouse

}  // namespace platform
