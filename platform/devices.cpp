// Speaker, clock and the input polls: each goes to the selected backend.
#include <chrono>
#include <ctime>

#include "platform/backend.h"
#include "platform/backend_hooks.h"
#include "platform/clock.h"
#include "platform/headless/headless.h"
#include "platform/speaker.h"

namespace platform {

void PollInput(PollKind kind) {
    CheckBreakKey();
    if (HeadlessSelected()) {
        HeadlessPoll(kind);
    } else {
        SdlPoll(kind);
    }
}

void WaitForInput() {
    if (!HeadlessSelected()) {
        SdlWaitForInput();
    }
}

void Sound(int hertz) {
    HeadlessSelected() ? HeadlessSound(hertz) : SdlSound(hertz);
}

void NoSound() {
    HeadlessSelected() ? HeadlessNoSound() : SdlNoSound();
}

void Delay(int milliseconds) {
    HeadlessSelected() ? HeadlessDelay(milliseconds) : SdlDelay(milliseconds);
}

void Bell() {
    HeadlessSelected() ? HeadlessBell() : SdlBell();
}

std::int32_t SystemTimeOfDay() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    auto hundredths =
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count() / 10;
    return static_cast<std::int32_t>(
        (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 100 + hundredths);
}

std::int32_t TimeOfDay() {
    return HeadlessSelected() ? HeadlessTimeOfDay() : SystemTimeOfDay();
}

}  // namespace platform
