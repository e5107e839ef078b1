// The table of operations that every backend fills, and what the backends share with the
// platform modules; included only inside platform/.
//
// A backend is one folder, platform/NAME/, that defines one `const Backend NameBackend` with
// every entry filled, and one line in the list in platform/backends/window.cpp. It reads the
// input devices into KeyBuffer and the mouse driver, draws the surface and the pointer, and
// is asked for nothing else.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>

namespace platform {

// Which call polls: the headless script moves a scripted click on by what the program asks.
enum class PollKind { Key, MouseState, MouseRelease };

struct Backend {
    const char* Name;       // as ROCHADIX_VIDEO names it
    bool (*OpenScreen)();   // false: no usable display ("no VGA")
    void (*CloseScreen)();  // only after an OpenScreen that succeeded
    // Delivers waiting input into KeyBuffer and the mouse driver, and shows a changed surface
    // or pointer; called at every keyboard and mouse poll, so it must be cheap.
    void (*Poll)(PollKind kind);
    void (*WaitForInput)();           // a read found nothing: yield the processor a little
    bool (*InputEnded)();             // no input will come any more (window closed, script used up)
    int ReadKeyPatience;              // empty polls after which ReadKey gives 0; 0 waits for ever
    void (*ThinkingChanged)();        // Thinking was just set or cleared
    bool (*ThinkInputEnded)();        // while thinking: no key can reach this think any more
    void (*PointerPlaced)();          // the program put the pointer at MouseDriver.X, Y
    void (*Sound)(int hertz);         // the speaker on at that frequency
    void (*NoSound)();                // the speaker off
    void (*Delay)(int milliseconds);  // keeps showing the surface meanwhile
    void (*Bell)();                   // the console bell
    std::int32_t (*TimeOfDay)();      // hundredths of a second since midnight
    std::int64_t (*Milliseconds)();   // a running count for timing within a think
    void (*ArmBreakKey)(bool armed);  // after BreakArmed changed
    void (*PrinterCopy)(const std::string& bytes);  // every printed byte, before it goes out
    const char* PrinterDefault;  // where printing goes without ROCHADIX_PRINTER; null: nowhere
    void (*CopyText)(const std::string& text);  // the text onto the clipboard
    std::string (*ClipboardText)();             // what the clipboard holds; empty when nothing
};

extern const Backend SdlBackend;       // platform/sdl/: a real window
extern const Backend HeadlessBackend;  // platform/headless/: scripted input, in memory
extern const Backend WebBackend;       // platform/web/: a browser page, built by web.sh

// The first is the default. Each executable links one list from platform/backends/: a window
// and the headless backend, or the headless backend alone.
std::span<const Backend* const> BuiltInBackends();
// The backend chosen at the first use of the platform: the one ROCHADIX_VIDEO names, else the
// default.
const Backend& ActiveBackend();
int SelectBackend(const std::string& name);  // 1 chosen, 0 no backend of that name

extern std::deque<std::uint8_t> KeyBuffer;  // keys delivered by the backend, not yet read
extern bool Thinking;                       // SetThinking: the computer is thinking
extern bool BreakArmed;                     // ArmBreakKey: Ctrl+C / Ctrl+Break end the program

void PollInput(PollKind kind);      // the break key, then the backend's poll
std::int32_t SystemTimeOfDay();     // the wall clock's time of day in hundredths
std::int64_t SteadyMilliseconds();  // a steady clock's count of milliseconds
void CheckBreakKey();               // ends the program with 255 if the armed break key was pressed
void BreakKeyPressed();             // Ctrl+C or Ctrl+Break seen in the window
void CatchInterrupt();              // SIGINT counts as the break key
void RestoreInterrupt();            // SIGINT does again what it did before CatchInterrupt
void IgnoreInterrupt();             // SIGINT does nothing

// The mouse driver's state as the backends change it.
void MouseDriverMove(int x, int y);
void MouseDriverButton(int button, bool down);

}  // namespace platform
