/*
 * Hands out key bytes from KeyBuffer, polling for input first; ReadKey polls and waits until a
 * byte arrives, input ends or the backend's patience runs out.
 */
#include "platform/keyboard.h"

#include "platform/backend.h"
#include "platform/backend_table.h"

namespace platform {

std::deque<std::uint8_t> KeyBuffer;

bool KeyPressed() {
    PollInput(PollKind::Key);
    return !KeyBuffer.empty();
}

std::uint8_t ReadKey() {
    const int patience = ActiveBackend().ReadKeyPatience;
    int polls = 0;
    while (KeyBuffer.empty()) {
        PollInput(PollKind::Key);
        if (KeyBuffer.empty()) {
            // A patience of 0 sets no bound; with 3, the third poll without a key returns 0.
            if (InputEnded() || (patience > 0 && ++polls >= patience)) {
                return 0;
            }
            ActiveBackend().WaitForInput();
        }
    }
    std::uint8_t key = KeyBuffer.front();
    KeyBuffer.pop_front();
    return key;
}

}  // namespace platform
