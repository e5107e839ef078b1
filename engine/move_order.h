// Ordering scores for a generated move list: best line, killers, captures, centre table.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace engine {

// CentreTable sum of the target squares of the quiet rook and bishop moves scored at each ply.
extern std::int16_t SliderMobility[rules::MaxPly + 1];

// Gives every move of the list at Ply its Score and sums SliderMobility[Ply]; returns the
// MoveStack index of the first move with the highest score, or -1 for an empty list.
int ScoreMoves();

}  // namespace engine
