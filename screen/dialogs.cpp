/*
 * Reads a whole number from the keyboard into the command strip, echoing each change. AskNumberIn
 * shows the prompt and calls ReadNumber, which checks the range of what ReadDigits collects up to
 * Enter. The end of input travels back up as false, then as min - 1, then as 0, so the wait ends
 * with the input.
 */
#include "screen/dialogs.h"

#include <algorithm>
#include <string>

#include "devices/sound.h"
#include "platform/backend.h"
#include "platform/keyboard.h"
#include "screen/panels.h"

namespace screen {

namespace {

constexpr std::uint8_t KeyBackspace = 8;
constexpr std::uint8_t KeyEnter = 13;
// Five digits reach 99999 at most, which keeps std::stoi within a 32-bit int; a larger limit
// cannot be typed.
constexpr std::uint8_t MaxDigits = 5;
// The prompt in the input strip, cut where the typed digits would no longer follow it.
constexpr Field PromptInputField{InputField.Origin, InputField.Column, InputField.Row,
                                 InputField.Width, InputField.Width - MaxDigits};

// The number being typed, at its column of the input strip.
void ShowNumber(std::uint8_t column, const std::string& digits) {
    TextField({CommandOrigin, column, InputField.Row, MaxDigits}, digits, StylePlain);
}

// Waits for a key; false when the input has ended instead.
bool WaitForKey() {
    while (!platform::KeyPressed()) {
        if (platform::InputEnded()) {
            return false;
        }
    }
    return true;
}

// Reads digits until Enter; false when the input ended first.
bool ReadDigits(std::uint8_t column, std::string& buffer) {
    buffer.clear();
    for (;;) {
        if (!WaitForKey()) {
            return false;
        }
        std::uint8_t key = platform::ReadKey();
        if (key == KeyEnter) {
            return true;
        }
        bool accepted = false;
        // Backspace with nothing typed, a sixth digit and other keys fall through to the error
        // beep.
        if (key == KeyBackspace && !buffer.empty()) {
            buffer.pop_back();
            accepted = true;
        } else if (key >= '0' && key <= '9' && buffer.size() < MaxDigits) {
            buffer.push_back(static_cast<char>(key));
            accepted = true;
        }
        if (accepted) {
            ShowNumber(column, buffer);
        } else {
            devices::Beep(devices::BeepError);
        }
    }
}

}  // namespace

std::int32_t ReadNumber(std::uint8_t column, std::int32_t min, std::int32_t max) {
    std::string buffer;
    for (;;) {
        if (!ReadDigits(column, buffer)) {
            return min - 1;
        }
        // Enter alone gives an empty text, on which std::stoi would throw.
        if (!buffer.empty()) {
            std::int32_t value = std::stoi(buffer);
            if (value >= min && value <= max) {
                return value;
            }
        }
        devices::Beep(devices::BeepError);
        // The refused digits are still on the screen; ReadDigits empties only the buffer.
        ShowNumber(column, "");
    }
}

int AskNumber(const std::string& prompt, std::int32_t max, std::int32_t& number) {
    return AskNumberIn(prompt, 1, max, number);
}

int AskNumberIn(const std::string& prompt, std::int32_t min, std::int32_t max,
                std::int32_t& number) {
    TextField(PromptInputField, prompt, StylePlain);
    // A prompt longer than Room counts as cut, so the digits follow what is visible: 12 characters
    // shown put them 13 columns after the strip's start.
    const std::size_t shown = std::min<std::size_t>(prompt.size(), PromptInputField.Room);
    number = ReadNumber(static_cast<std::uint8_t>(InputField.Column + shown + 1), min, max);
    TextField(InputField, "", StylePlain);
    return number >= min ? 1 : 0;
}

}  // namespace screen
