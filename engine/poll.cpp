#include "engine/poll.h"

#include <algorithm>

#include "engine/level.h"
#include "engine/search.h"
#include "engine/search_info.h"
#include "engine/think.h"
#include "engine/think_observer.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "rules/game_state.h"
#include "screen/info_panels.h"

namespace engine {

std::int32_t AverageTarget;
std::int32_t TimeLimit;
bool StopRequested;

namespace {

// The first waiting key decides; the rest are read and thrown away.
void ReadWaitingKeys() {
    if (!platform::KeyPressed()) {
        return;
    }
    const std::uint8_t first = platform::ReadKey();
    while (platform::KeyPressed()) {
        platform::Delay(50);
        platform::ReadKey();
    }
    if (first == ' ') {
        RequestStop();
    }
}

void CheckTime() {
    std::int32_t limit;
    if (LevelMode == LevelFixedTime) {
        limit = MoveTime;
    } else if (LevelMode == LevelAverageTime) {
        limit = TimeLimit;
    } else {
        return;
    }
    if (platform::ElapsedTime(ThinkStart, platform::ClockNow()) >= limit) {
        AbortFlag = 1;
    }
}

std::int32_t LongestThink() {
    return std::max<std::int32_t>(1, 3 * MoveTime - 5);
}

}  // namespace

void Poll() {
    if (Observer.Polled != nullptr) {
        Observer.Polled();
    }
    if (screen::InfoOn) {
        ShowNodes();
    }
    const std::int32_t now = platform::ClockNow();
    if (screen::InfoOn) {
        ShowThinkTime(screen::ThinkTimeField);
    }
    ShowRunningClock(now);
    ReadWaitingKeys();
    if (StopRequested) {
        AbortFlag = 1;
    }
    // Only a key ends an analysis: without one to come it ends as the space bar would.
    const bool analysisUnended = LevelMode == LevelAnalysis && platform::ThinkInputEnded();
    if (platform::InputEnded() || analysisUnended) {
        AbortFlag = 1;
    }
    CheckTime();
    PollNodeCount = NodeCount;
}

void RequestStop() {
    StopRequested = true;
}

// The share of this move that brings the side's total back to (moves played + 1) x MoveTime,
// kept between a quarter and twice the average.
void StartAverageTime() {
    const std::int32_t played = rules::HistoryIndex / 2;
    const std::int32_t total =
        rules::RootSide == rules::White ? rules::WhiteClockTotal : rules::BlackClockTotal;
    const std::int32_t share = (played + 1) * MoveTime - total;
    AverageTarget = std::clamp(share, std::max<std::int32_t>(1, MoveTime / 4),
                               std::max<std::int32_t>(1, 2 * MoveTime));
    TimeLimit = std::min(AverageTarget, LongestThink());
}

// Unsettled (a new best move): up to twice the share. Settled: the share, and no new
// iteration once half of it is gone, since that iteration would hardly end in time.
void AdjustAverageTime(bool bestMoveChanged) {
    if (bestMoveChanged) {
        TimeLimit = std::min(2 * AverageTarget, LongestThink());
        return;
    }
    TimeLimit = std::min(AverageTarget, LongestThink());
    if (platform::ElapsedTime(ThinkStart, platform::ClockNow()) >= AverageTarget / 2) {
        TimeLimit = 0;
    }
}

}  // namespace engine
