// The strong search beside the classic one, over the same board, moves and evaluation: a
// transposition table, iterative deepening with the table's move first, aspiration windows,
// null move, late-move reductions, history and killer ordering, check extensions. The ladder
// levels play it with their budget, noise and root choice.
#pragma once

#include <cstdint>

namespace engine {

struct StrongResult {
    std::int16_t Score;  // the value of the move in front
    bool HasMove;        // a legal move stands first in the root list
};

// Searches the root list MoveStack[0 .. ListStart[1]) at Ply 0 for the level in Strength; the
// move to play is put first, its line in row 0 of the best line.
StrongResult StrongSearchRoot();
void ClearStrongSearch();  // table entries, history and killers as new

}  // namespace engine
