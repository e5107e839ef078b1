// The evaluation graph: the scores of a game's positions as bars from a middle line, white's
// advantage up in white, black's down in black, the current position marked. It draws the
// numbers it is given; where they come from is the caller's.
#pragma once

#include <cstdint>
#include <vector>

#include "screen/layout.h"

namespace screen {

inline constexpr std::int16_t GraphLimit = 600;  // centipawns at the graph's edge; more stays there

struct GraphPoint {
    std::int16_t Score;  // white's view, centipawns
    bool Known;          // false: not analysed, no bar
};

// Over the area, in the panels' face colour; points[k] is position k, current is marked.
void DrawEvalGraph(const Rect& area, const std::vector<GraphPoint>& points, int current);

}  // namespace screen
