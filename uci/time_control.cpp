#include "uci/time_control.h"

#include <algorithm>

#include "engine/level.h"
#include "platform/clock.h"

namespace uci {

std::int64_t DeadlineAt = -1;

namespace {

inline constexpr std::int32_t AssumedMovesToGo = 30;  // when the GUI does not say
inline constexpr std::int32_t MostMovesToGo = 40;     // a longer count is taken as this one
inline constexpr std::int32_t ClockReserve = 50;      // milliseconds the clock keeps in any case
inline constexpr std::int32_t ShortestThink = 10;     // milliseconds
// The poll's deadline in milliseconds decides a fixed time; the level's own limit, in
// hundredths, lies this much later.
inline constexpr std::int32_t LevelLag = 2;

std::int16_t SearchDepthFor(const GoLimits& l) {
    if (l.Depth != Unset) {
        return static_cast<std::int16_t>(
            std::clamp<std::int32_t>(l.Depth, 1, engine::MaxSearchDepth));
    }
    if (l.Mate != Unset) {
        // Two half-moves for each move of the mate.
        return static_cast<std::int16_t>(
            2 * std::min<std::int32_t>(l.Mate, engine::MaxSearchDepth / 2));
    }
    return engine::MaxSearchDepth;
}

}  // namespace

ThinkPlan PlanThink(const GoLimits& l, rules::Side side, bool pondering) {
    ThinkPlan plan{engine::LevelFixedDepth, SearchDepthFor(l), 0, -1, false};
    const int own = SideIndex(side);
    // With the other side's clock alone the think is still bounded by it.
    const std::int32_t time = l.Time[own] != Unset ? l.Time[own] : std::max(l.Time[0], l.Time[1]);
    // Not the analysis level while waiting: that one ends when no key can come, and the keys
    // of rochadix-uci come from standard input.
    plan.WaitForStop = pondering || l.Infinite ||
                       (l.Depth == Unset && l.MoveTime == Unset && time == Unset &&
                        l.Nodes == Unset && l.Mate == Unset);
    if (plan.WaitForStop) {
        return plan;
    }
    if (l.MoveTime != Unset) {
        plan.LevelMode = engine::LevelFixedTime;
        plan.MoveTime = l.MoveTime / 10 + LevelLag;
        plan.Deadline = l.MoveTime;
    } else if (time != Unset) {
        plan.LevelMode = engine::LevelAverageTime;
        plan.MoveTime = AverageMoveTime(time, l.Increment[own], l.MovesToGo);
    }
    return plan;
}

void StartThinkPlan(const ThinkPlan& plan, rules::Side side) {
    engine::LevelMode = plan.LevelMode;
    engine::SearchDepth = plan.SearchDepth;
    engine::MoveTime = plan.MoveTime;
    DeadlineAt = plan.Deadline < 0 ? -1 : platform::Milliseconds() + plan.Deadline;
    if (plan.LevelMode == engine::LevelAverageTime) {
        std::int32_t& total =
            side == rules::White ? rules::WhiteClockTotal : rules::BlackClockTotal;
        total = (rules::HistoryIndex / 2) * plan.MoveTime;
    }
}

bool DeadlinePassed() {
    return DeadlineAt >= 0 && platform::Milliseconds() >= DeadlineAt;
}

std::int32_t AverageMoveTime(std::int32_t remaining, std::int32_t increment,
                             std::int32_t movesToGo) {
    const std::int64_t left = std::max<std::int32_t>(remaining, 0);
    const std::int64_t moves =
        movesToGo > 0 ? std::min(movesToGo, MostMovesToGo) : AssumedMovesToGo;
    std::int64_t ms = left / moves + std::max<std::int32_t>(increment, 0) / 4 * 3;
    // A think may take twice the average: that must leave half of the clock.
    ms = std::min<std::int64_t>(ms,
                                std::max<std::int64_t>(ShortestThink, (left - ClockReserve) / 4));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(ms / 10, 1, LongestAverageTime));
}

void ResetTimeControl() {
    DeadlineAt = -1;
}

}  // namespace uci
