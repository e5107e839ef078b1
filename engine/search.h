// The recursive alpha-beta search below the root, with quiescence, killers and the best line.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace engine {

struct MovePair {
    std::int16_t From;
    std::int16_t To;
};

extern std::int32_t NodeCount;              // Search calls past the abort test in this think
extern std::int32_t PollNodeCount;          // NodeCount at the last poll
extern std::uint8_t AbortFlag;              // 1 stops the search; set only by the poll
extern std::int16_t DepthLimit;             // iteration depth + DepthLimitMargin
extern std::int16_t SelectiveDepth;         // the deepest Ply a node of this iteration reached
extern MovePair Killers[rules::MaxPly][2];  // kept from one think to the next
// Row p: the best line from ply p in columns p, p+1, ...; From 0 ends the line.
extern MovePair PrincipalVariation[rules::MaxPly][rules::MaxPly];

std::int16_t Search(std::int16_t alpha, std::int16_t beta, std::int16_t depth);
void StartPicking();  // the list at this ply is new: picking starts again
// StartPicking for a list whose first move of the highest score is entry first (-1: empty).
void StartPickingFrom(int first);
int PickNextMove();          // MoveStack index of the next move at this ply, or -1
void UpdateBestLine(int i);  // entry i as the best move at this ply, with the line below it
void ClearSearchTables();    // killers and best line as at program start

}  // namespace engine
