// The strong search's move order. A node's list comes in two stages: its captures and
// promotions first, its quiet moves only when none of those cut off. The picks are exactly
// those of one list scored when the node began: the table's move, captures by victim and
// attacker, the killers, then the history as it stood then (what the captures' subtrees changed
// in it is kept aside until the node's quiet moves are scored).
#pragma once

#include <cstdint>

#include "engine/search.h"
#include "rules/game_state.h"

namespace engine {

// The table's move for a node, told by its squares and promotion; From 0 for none.
struct TableMove {
    std::int16_t From = 0;
    std::int16_t To = 0;
    std::int16_t Promotion = 0;
};

extern MovePair StrongKillers[rules::MaxPly][2];  // the quiet moves that cut off last, by ply

void OpenNodeList(const TableMove& tableMove);  // the list of a node searched to a depth
void OpenCaptureList();                         // the list of a quiescence node
int NextMove();  // the MoveStack index of the best untried move at Ply, marked tried; -1 at end
// The same, when the node's quiet moves other than the killers are to be left out: these are
// then never picked; QuietsLeftOut tells whether there were any.
int NextMoveOrKiller();
bool QuietsLeftOut();
// The move NextMove returns next when it lies in the list made so far, else -1; nothing tried.
int PeekNextMove();
int NextCapture();  // NextMove of a quiescence node's list
void CloseList();   // the node at Ply is left, whether or not its quiet moves came
// 1 when every untried move of a quiescence node's list takes a piece worth value at most and
// promotes to nothing.
bool RestTakesAtMost(int value);
// Nothing taken, nothing promoted.
inline bool IsQuiet(const rules::Move& m) {
    return m.Captured == 0 && m.Promotion == 0;
}

inline bool IsKiller(const rules::Move& m) {
    const MovePair* k = StrongKillers[rules::Ply];
    return (m.From == k[0].From && m.To == k[0].To) || (m.From == k[1].From && m.To == k[1].To);
}
// The move at MoveStack[l] cut off at the depth, after the quiet moves listed were searched.
void RememberCut(int l, int depth, const std::int16_t* quiets, int quietCount);
void ClearOrdering();  // history and killers as new

}  // namespace engine
