// The machine under the program: an SDL2 window, or the headless backend for tests.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

bool OpenScreen();   // false: no usable display ("no VGA")
void CloseScreen();
void PumpEvents();   // rate-limited: window events and a present of a changed frame
bool QuitRequested();  // the window's close button was pressed
void ArmBreakKey(bool armed);
// The computer is thinking: the headless backend holds ordinary scripted input back meanwhile
// and delivers only the keys meant for a think; while thinking its virtual clock runs.
void SetThinking(bool thinking);  // Ctrl+C / Ctrl+Break end the program (exit code 255) while armed
std::string DataPath(const std::string& name);  // current directory first, then the data dir

}  // namespace platform
