#include "platform/keyboard.h"

#include "platform/backend.h"
#include "platform/backend_hooks.h"
#include "platform/headless/headless.h"

namespace platform {

std::deque<std::uint8_t> KeyBuffer;

namespace {

// A headless read gives up after this many empty polls (while thinking: 10 virtual seconds).
constexpr int HeadlessReadPolls = 1000;

bool InputEnded() {
    return HeadlessSelected() ? InputExhausted() : QuitRequested();
}

}  // namespace

bool KeyPressed() {
    PollInput(PollKind::Key);
    return !KeyBuffer.empty();
}

std::uint8_t ReadKey() {
    int polls = 0;
    while (KeyBuffer.empty()) {
        PollInput(PollKind::Key);
        if (KeyBuffer.empty()) {
            if (InputEnded() || (HeadlessSelected() && ++polls >= HeadlessReadPolls)) {
                return 0;
            }
            WaitForInput();
        }
    }
    std::uint8_t key = KeyBuffer.front();
    KeyBuffer.pop_front();
    return key;
}

}  // namespace platform
