// Square names and long algebraic notation with the piece letters of the chosen language.
#pragma once

#include <string>

#include "rules/game_state.h"

namespace rules {

std::string SquareName(Square s, bool lower);
std::string MoveNotation(Move move);  // read from the Board right after the move was made

}  // namespace rules
