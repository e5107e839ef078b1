// Making and unmaking MoveStack entries on the Board; attack detection.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace rules {

void MakeMove(int m);    // plays MoveStack[m] and steps one ply deeper
void UnmakeMove(int m);  // takes back MoveStack[m], the entry most recently made
std::int16_t IsAttacked(Square s, Side by);  // 1 if a piece of side by attacks s, else 0

}  // namespace rules
