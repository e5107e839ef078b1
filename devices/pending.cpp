// Stand-ins until the devices land; each goes when its real definition arrives.
#include "devices/mouse.h"
#include "devices/sound.h"

namespace devices {
// Static storage starts this at false, so it reads as no mouse.
bool MousePresent;
std::int16_t MouseMaxX = 79;
std::int16_t MouseMaxY = 24;
// A namespace-scope const has internal linkage by default; the extern declarations in the included
// header make both shapes visible to other files.
const CursorShape HandCursor = {};
const CursorShape HourglassCursor = {};
void MouseInit() {}
void MouseFitScreen() {}
void MouseShow() {}
void MouseHide() {}
bool LeftButtonDown() { return false; }
bool RightButtonDown() { return false; }
void MouseSetPosition(int, int) {}
// The outputs are zeroed although the result is false.
bool MousePressInfo(int, int& count, int& x, int& y) { count = x = y = 0; return false; }
bool MouseReleaseInfo(int, int& count, int& x, int& y) { count = x = y = 0; return true; }
void MouseSetXRange(int, int) {}
void MouseSetYRange(int, int) {}
void MouseSetShape(const CursorShape&) {}
void MouseExit() {}
void Beep(std::uint8_t) {}
}  // namespace devices
