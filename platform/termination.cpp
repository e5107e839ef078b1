// Termination signals (the terminal closed, a log-out, a shutdown): the program ends as when
// its window is closed, through the polls, so that the game in progress is kept.
#include <signal.h>

#include "platform/backend.h"

namespace platform {

namespace {

volatile sig_atomic_t EndSignalled = 0;
bool EndAsked = false;  // RequestEnd: the window was closed

void OnTermination(int) {
    EndSignalled = 1;
}

// A signal that was ignored when the program started (nohup, a background job) stays ignored.
void Catch(int signal) {
    struct sigaction before {};
    sigaction(signal, nullptr, &before);
    if (before.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = OnTermination;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void CatchTermination() {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        Catch(signal);
    }
}

void RequestEnd() {
    EndAsked = true;
}

bool EndRequested() {
    return EndAsked || EndSignalled != 0;
}

void ClearEndRequest() {
    EndAsked = false;
    EndSignalled = 0;
}

}  // namespace platform
