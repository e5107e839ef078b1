// The headless backend: no window, input from a script, a virtual clock, sound and printer
// recorded in memory, snapshots of the surface as PNG. Tests, the UCI front-end and automation
// run the whole program on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct ToneEvent {
    std::int32_t Start;  // virtual time of day in hundredths when the tone began
    int Hertz;           // 0 for the console bell
    int Milliseconds;    // how long it sounded (0 for the bell)
};

extern std::vector<ToneEvent> ToneLog;  // every tone and bell, in order
extern std::string PrinterLog;          // every byte sent to the printer channel
extern std::string Clipboard;  // the headless clipboard; scripts fill and save it, tests read it

void UseHeadless();  // select the headless backend from code (tests, rochadix-uci)
// Empty input, cleared surface and records, printer closed, mouse present and at (0, 0),
// pointer hidden, virtual clock at 12:00:00.00, the generator seeded with 1.
void HeadlessReset();
void SetMousePresent(bool present);  // takes effect at the next MouseReset
void SetVgaPresent(bool present);    // false: OpenScreen fails as without a display
int MouseShapeCalls();               // pointer shapes handed to the driver (function 9)
void SetRealClock(bool real);        // rochadix-uci: the time of day from the system clock

// Input, in the order queued; the script format is documented in the README.
inline constexpr std::size_t ScriptLineLimit = 1 << 16;  // a longer line is reported, skipped
// The most bytes a clipboardfile item takes, the bound of a script line; a larger file is a
// bad line.
inline constexpr std::size_t ClipboardFileLimit = ScriptLineLimit;
int QueueScript(const std::string& script);  // lines of the script format; returns bad lines
// The script file queued: 1 loaded, 0 a directory or unreadable, said on standard error.
int LoadInputScript(const std::string& path);
void QueueKeys(const std::string& bytes);        // raw key bytes, code page 437
void QueueClick(int x, int y, int button);       // press and release at one point (0 left, 1 right)
void QueueDrag(int x1, int y1, int x2, int y2);  // left press at one point, release at the other
// A key for a think: delivered while the computer thinks, once that much virtual time has passed
// since the think began (0: at the first poll); it belongs to the think that the input queued
// before it starts. rochadix-uci sends its "stop" this way.
void QueueThinkKey(const std::string& bytes, std::int32_t afterHundredths);
// The script is used up: a poll found nothing queued while not thinking. The main loop ends
// as after "EN"; ReadKey then returns 0 at once.
bool InputExhausted();

std::int32_t VirtualTime();  // the virtual time of day in hundredths
void AdvanceVirtualTime(std::int32_t hundredths);
int SavePng(const std::string& path);  // the surface as an indexed PNG; 1 written, 0 failed

// Reads back text drawn in the 8 x 8 font: count cells from (x, y), the top left of the first
// glyph cell; a cell whose pixels match no glyph (in any one colour over any other) gives '?'.
std::string ReadText(int x, int y, int count);

}  // namespace platform
