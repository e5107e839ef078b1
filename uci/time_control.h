// How long a go thinks: the limits of its line, each clock and increment kept by side, turned
// into the engine's level for the side to move, and the deadline the front-end watches besides.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/game_state.h"

namespace uci {

inline constexpr std::int32_t Unset = INT32_MIN;  // a limit the go line does not give
inline constexpr int SideCount = 2;

// Where a side's clock and increment stand in the limits: white first.
inline constexpr int SideIndex(rules::Side side) {
    return side == rules::White ? 0 : 1;
}

// What one "go" line asks for; Unset where it says nothing. Times are in milliseconds.
struct GoLimits {
    std::int32_t Time[SideCount] = {Unset, Unset};  // each side's clock, by SideIndex
    std::int32_t Increment[SideCount] = {0, 0};
    std::int32_t MovesToGo = 0;
    std::int32_t Depth = Unset;
    std::int32_t MoveTime = Unset;
    std::int32_t Nodes = Unset;
    std::int32_t Mate = Unset;
    bool Infinite = false;
    bool Ponder = false;
    std::vector<std::string> SearchMoves;
};

// The engine's level for one think, and what the front-end watches besides.
struct ThinkPlan {
    std::uint8_t LevelMode;
    std::int16_t SearchDepth;
    std::int32_t MoveTime;  // hundredths: the fixed time, or the average per move
    std::int32_t Deadline;  // milliseconds after the start at which the think stops; -1 none
    bool WaitForStop;       // the bestmove waits for "stop" (or for the ponderhit)
};

// The average is kept to what the level dialogs take: 9999 seconds, in hundredths.
inline constexpr std::int32_t LongestAverageTime = 999900;

extern std::int64_t DeadlineAt;  // platform::Milliseconds() at which the think stops; -1 none

// The plan for side to move; a ponder search waits for its ponderhit, then is planned again.
ThinkPlan PlanThink(const GoLimits& limits, rules::Side side, bool pondering);
// The plan's level set in the engine, its deadline counted from now. In average time the side's
// clock total is kept on its average: the GUI keeps the real clock.
void StartThinkPlan(const ThinkPlan& plan, rules::Side side);
bool DeadlinePassed();
// From the side's remaining time, increment and moves to go (0: unknown), all in
// milliseconds: the average time per move in hundredths, 1 .. LongestAverageTime.
std::int32_t AverageMoveTime(std::int32_t remaining, std::int32_t increment,
                             std::int32_t movesToGo);
void ResetTimeControl();

}  // namespace uci
