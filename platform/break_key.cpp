// Ctrl+C and Ctrl+Break: while the break key is armed they end the program at the next poll.
#include <signal.h>

#include <cstdlib>

#include "platform/backend.h"
#include "platform/backend_table.h"

namespace platform {

bool BreakArmed = false;

namespace {

volatile sig_atomic_t BreakPressed = 0;
struct sigaction BreakBefore {};  // what Ctrl+C did before the break key was armed

void OnBreak(int) {
    BreakPressed = 1;
}

}  // namespace

void ArmBreakKey(bool armed) {
    BreakArmed = armed;
    BreakPressed = 0;
    ActiveBackend().ArmBreakKey(armed);
}

void CheckBreakKey() {
    if (BreakArmed && BreakPressed) {
        std::exit(255);
    }
}

void BreakKeyPressed() {
    BreakPressed = 1;
    CheckBreakKey();
}

void CatchInterrupt() {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = OnBreak;
    sigaction(SIGINT, &action, &BreakBefore);
}

void RestoreInterrupt() {
    sigaction(SIGINT, &BreakBefore, nullptr);
}

void IgnoreInterrupt() {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = SIG_IGN;
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace platform
