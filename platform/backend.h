// The machine under the program: a window, or the headless backend for tests. Which one is
// chosen once, at the first use of the platform (see platform/backend_table.h).
#pragma once

#include <string>

namespace platform {

bool OpenScreen();  // false: no usable display ("no VGA")
void CloseScreen();
void PumpEvents();       // window events and a present of a changed frame, rate-limited
bool InputEnded();       // no input will come any more: the window closed, the script ended
bool ThinkInputEnded();  // while thinking: no key can reach this think (its script is used up)
// SIGTERM, SIGHUP and (once the break key is disarmed) SIGINT ask the program to end: the
// input counts as ended from then on, so that the main loop returns and the game is kept.
void CatchTermination();
void RequestEnd();             // the window was closed: the program is to end
bool EndRequested();           // a termination signal came or RequestEnd was called
void ClearEndRequest();        // for a fresh start in tests
void ArmBreakKey(bool armed);  // Ctrl+C / Ctrl+Break end the program (exit code 255) while armed
// The computer is thinking: the headless backend holds ordinary scripted input back meanwhile
// and delivers only the keys meant for a think; while thinking its virtual clock runs. In the
// window, closing it while thinking also gives the search a space to stop it.
void SetThinking(bool thinking);
// The current directory first, then $ROCHADIX_DATA, the executable's directory and the
// installed data directory; the bare name when it is nowhere.
std::string DataPath(const std::string& name);

}  // namespace platform
