// The strong search at its full strength on the game position, for a hint and for the game's
// analysis: the best move and its score, nothing played.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace engine {

inline constexpr std::int32_t HintTime = 100;             // hundredths: a second or so
inline constexpr std::int32_t DefaultAnalysisTime = 100;  // a move, where the level sets none

struct Verdict {
    std::int16_t Score;  // the side to move's view; a side without a move scores as mated
    rules::Move Best;    // From 0 when the side to move has no legal move
    bool Complete;       // the search ran to its limit; false: a key or the end of input stopped it
};

// The position at Ply 0 searched to a depth (depth > 0) or for a time in hundredths.
Verdict AnalysePosition(std::int16_t depth, std::int32_t time);
// The level's limit as AnalysePosition takes it: its depth, its time, or DefaultAnalysisTime.
void LevelLimit(std::int16_t& depth, std::int32_t& time);

}  // namespace engine
