// Speaker, clock and the input polls: each goes to the active backend.
#include <chrono>
#include <ctime>

#include "platform/backend_table.h"
#include "platform/clock.h"
#include "platform/speaker.h"

namespace platform {

void PollInput(PollKind kind) {
    // Checked before the backend is asked, so an armed break key ends the program before more
    // input is delivered.
    CheckBreakKey();
    ActiveBackend().Poll(kind);
}

void Sound(int hertz) {
    ActiveBackend().Sound(hertz);
}

void NoSound() {
    ActiveBackend().NoSound();
}

void Delay(int milliseconds) {
    ActiveBackend().Delay(milliseconds);
}

void Bell() {
    ActiveBackend().Bell();
}

std::int32_t SystemTimeOfDay() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The fraction comes from the same reading of the clock as the whole seconds, so the two
    // belong together.
    auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    auto hundredths =
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count() / 10;
    // 01:02:03 and 456 ms give 3723 * 100 + 45 = 372345.
    return static_cast<std::int32_t>(
        (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 100 + hundredths);
}

std::int32_t TimeOfDay() {
    return ActiveBackend().TimeOfDay();
}

// Unlike the time of day this never steps back; its start is arbitrary, so only differences mean
// something.
std::int64_t SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t Milliseconds() {
    return ActiveBackend().Milliseconds();
}

}  // namespace platform
