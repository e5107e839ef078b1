// The move list on screen: full-move rows 1..26 that scroll once the game is longer.
#pragma once

#include "rules/game_state.h"

namespace record {

inline constexpr int ListRows = 26;

extern bool GraphShown;  // the panel shows the evaluation graph instead of the rows

// After a game half-move was made: HistoryIndex counts it and RootSide is the side that made it.
void ListAddMove(const rules::Move& move);
// After half-move n of side was taken back, with the mouse pointer hidden.
void ListTakeBack(int n, rules::Side side);
// The rows that show the game's last full moves written again, with the analysis' marks; or the
// graph of the game's scores with the position on the board marked.
void RedrawMoveList();
void ToggleGraph();  // "GR" or a click on the panel: the graph or the rows

}  // namespace record
