#include "platform/backend.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/backend_hooks.h"
#include "platform/headless/headless.h"

namespace platform {

namespace {

bool ScreenOpen = false;
bool BreakArmed = false;
volatile sig_atomic_t BreakPressed = 0;
struct sigaction BreakBefore {};  // what Ctrl+C did before the break key was armed

void OnBreak(int) {
    BreakPressed = 1;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::filesystem::path ExecutableDirectory() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

bool OpenScreen() {
    ScreenOpen = HeadlessSelected() ? HeadlessOpenScreen() : SdlOpenScreen();
    return ScreenOpen;
}

void CloseScreen() {
    if (ScreenOpen && !HeadlessSelected()) {
        SdlCloseScreen();
    }
    ScreenOpen = false;
}

void PumpEvents() {
    PollInput(PollKind::Key);
}

bool QuitRequested() {
    return !HeadlessSelected() && SdlQuitRequested();
}

// Disarmed, the break key does nothing in the window, as on the PC; a headless run gets back
// whatever Ctrl+C did before, so automation can still stop it.
void ArmBreakKey(bool armed) {
    BreakArmed = armed;
    BreakPressed = 0;
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    if (armed) {
        action.sa_handler = OnBreak;
        sigaction(SIGINT, &action, &BreakBefore);
    } else if (HeadlessSelected()) {
        sigaction(SIGINT, &BreakBefore, nullptr);
    } else {
        action.sa_handler = SIG_IGN;
        sigaction(SIGINT, &action, nullptr);
    }
    if (!HeadlessSelected()) {
        SdlArmBreakKey(armed);
    }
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

std::string DataPath(const std::string& name) {
    std::filesystem::path candidates[5] = {name};
    if (const char* data = std::getenv("ROCHADIX_DATA")) {
        candidates[1] = std::filesystem::path(data) / name;
    }
    std::filesystem::path executable = ExecutableDirectory();
    if (!executable.empty()) {
        candidates[2] = executable / name;
        // An installed program finds its data beside bin/, wherever the prefix was moved.
        candidates[3] = executable.parent_path() / "share" / "rochadix" / name;
    }
    candidates[4] = std::filesystem::path(ROCHADIX_DATA_DIR) / name;
    for (const std::filesystem::path& candidate : candidates) {
        if (!candidate.empty() && Exists(candidate)) {
            return candidate.string();
        }
    }
    return name;
}

}  // namespace platform
