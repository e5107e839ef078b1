// Stand-ins until the platform layer lands; each goes when its real definition arrives.
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/speaker.h"
#include "platform/surface.h"

namespace platform {
// A const at namespace scope stays private to its file unless an earlier declaration says extern,
// so the includes above must come first.
const std::uint32_t Palette[16] = {};
// Rows come first: a pixel is Pixels[y][x]. Static storage starts it all at colour 0.
std::uint8_t Pixels[ScreenHeight][ScreenWidth];
bool SurfaceChanged;
void ClearDevice() {}
void SetColor(int) {}
void SetFillColor(int) {}
void Bar(int, int, int, int) {}
void Line(int, int, int, int) {}
void SetTextStyle(int, int) {}
void SetTextJustify(int, int) {}
void OutTextXY(int, int, const std::string&) {}
int TextWidth(const std::string&) { return 0; }
// The highest column, not the width: 0..639 is 640 columns, the same range the mouse driver starts
// with.
int GetMaxX() { return 639; }
int GetMaxY() { return 479; }
std::uint8_t GetPixel(int, int) { return 0; }
void PutPixel(int, int, int) {}
// Agrees with GetImage, which writes nothing, so even an empty buffer is big enough.
std::uint32_t ImageSize(int, int, int, int) { return 0; }
void GetImage(int, int, int, int, std::uint8_t*) {}
void PutImage(int, int, const std::uint8_t*) {}
// A loop that waits for this to turn true does not end.
bool KeyPressed() { return false; }
std::uint8_t ReadKey() { return 0; }
// Anything but 0xFFFF tells the caller that no mouse is installed.
std::uint16_t MouseReset() { return 0; }
void MouseShowPointer() {}
void MouseHidePointer() {}
// The empty braces zero every field: no button down, position 0, 0.
MouseState MouseGetState() { return {}; }
void MouseSetPos(int, int) {}
ButtonInfo MousePressed(int) { return {}; }
ButtonInfo MouseReleased(int) { return {}; }
void MouseXRange(int, int) {}
void MouseYRange(int, int) {}
// The header's masks[32] is a pointer to the compiler too, so this defines that same function.
void MouseGraphicsCursor(int, int, const std::uint16_t*) {}
bool MousePointerVisible() { return false; }
void Sound(int) {}
void NoSound() {}
void Delay(int) {}
void Bell() {}
std::int32_t TimeOfDay() { return 0; }
void Randomize() {}
void RandomSeed(std::uint32_t) {}
// 0 lies within 0 .. n - 1 for every positive n.
int Random(int) { return 0; }
void ConsoleWriteLine(const std::string&) {}
// 0 is the header's answer for failed, and PrinterWrite gives the same.
int PrinterOpen() { return 0; }
int PrinterWrite(const std::string&) { return 0; }
void PrinterClose() {}
bool OpenScreen() { return false; }
void CloseScreen() {}
void PumpEvents() {}
bool QuitRequested() { return false; }
void ArmBreakKey(bool) {}
void SetThinking(bool) {}
void QueueThinkKey(const std::string&, std::int32_t) {}
bool ConsoleLineReady() { return false; }
// Leaves the caller's string as it was.
bool ConsoleReadLine(std::string&) { return false; }
std::string DataPath(const std::string& name) { return name; }
}  // namespace platform

#include "platform/headless/headless.h"

namespace platform {
std::vector<ToneEvent> ToneLog;
std::string PrinterLog;
bool HeadlessSelected() { return true; }
void UseHeadless() {}
void HeadlessReset() {}
void SetMousePresent(bool) {}
void SetRealClock(bool) {}
int QueueScript(const std::string&) { return 0; }
int LoadInputScript(const std::string&) { return 0; }
void QueueKeys(const std::string&) {}
void QueueClick(int, int, int) {}
void QueueDrag(int, int, int, int) {}
bool InputExhausted() { return true; }
// Stays 0 whatever AdvanceVirtualTime is given.
std::int32_t VirtualTime() { return 0; }
void AdvanceVirtualTime(std::int32_t) {}
int SavePng(const std::string&) { return 0; }
std::string ReadText(int, int, int) { return {}; }
}  // namespace platform
