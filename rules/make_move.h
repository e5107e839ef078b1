// Making and unmaking MoveStack entries on the Board; attack detection.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace rules {

void MakeMove(int m);    // plays MoveStack[m] and steps one ply deeper
void UnmakeMove(int m);  // takes back MoveStack[m], the entry most recently made
std::int16_t IsAttacked(Square s, Side by);  // 1 if a piece of side by attacks s, else 0
// IsAttacked while the piece sets are current: the kinds of piece side by lacks are not looked
// for.
std::int16_t IsAttackedIndexed(Square s, Side by);
// IsAttackedIndexed for the position after the move that led into this Ply, when s was not
// attacked by side by before that move: only the moved piece and the line through its From
// square can have changed the answer.
std::int16_t AttackedAfterLastMove(Square s, Side by);
bool SideInCheck(Side side);  // the king of side is attacked
bool IsLegal(int m);          // MoveStack[m] at Ply does not leave the mover's king attacked

}  // namespace rules
