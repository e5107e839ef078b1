// What the two backends provide to the shared platform modules; included only inside platform/.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace platform {

// Which call polls: the headless script moves a scripted click on by what the program asks.
enum class PollKind { Key, MouseState, MouseRelease };

extern std::deque<std::uint8_t> KeyBuffer;  // keys delivered by the backend, not yet read
extern bool Thinking;                       // SetThinking: the computer is thinking

void PollInput(PollKind kind);   // lets the selected backend deliver input
void WaitForInput();             // sleeps until input may have arrived (SDL); headless returns
std::int32_t SystemTimeOfDay();  // the wall clock's time of day in hundredths
void CheckBreakKey();            // ends the program with 255 if the armed break key was pressed
void BreakKeyPressed();          // Ctrl+C or Ctrl+Break seen in the window

// The mouse driver's state as the backends change it.
void MouseDriverMove(int x, int y);
void MouseDriverButton(int button, bool down);

bool HeadlessOpenScreen();
void HeadlessPoll(PollKind kind);
void HeadlessSound(int hertz);
void HeadlessNoSound();
void HeadlessDelay(int milliseconds);
void HeadlessBell();
std::int32_t HeadlessTimeOfDay();
void HeadlessPrinterCopy(const std::string& bytes);  // PrinterLog and ROCHADIX_PRINTER_LOG

bool SdlOpenScreen();
void SdlCloseScreen();
void SdlPoll(PollKind kind);
void SdlWaitForInput();
void SdlSound(int hertz);
void SdlNoSound();
void SdlDelay(int milliseconds);
void SdlBell();
bool SdlQuitRequested();
void SdlArmBreakKey(bool armed);

}  // namespace platform
