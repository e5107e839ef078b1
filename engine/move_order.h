// Ordering scores for a generated move list: best line, killers, captures, centre table.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace engine {

// CentreTable sum of the target squares of the quiet rook and bishop moves scored at each ply.
extern std::int16_t SliderMobility[rules::MaxPly + 1];

// Gives every move of the list at Ply its Score and sums SliderMobility[Ply].
void ScoreMoves();

}  // namespace engine
