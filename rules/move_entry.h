// Move entry: a text of two square names to a legal move, played as a game move.
#pragma once

#include <cstdint>
#include <string>

#include "rules/game_state.h"

namespace rules {

// A move as two square names in capitals (E2E4, E7E8S) played as a game move: 1 played, 0 refused
// (no such move, the own king left attacked, or the GameRecord full).
std::int16_t PlayMoveText(const std::string& text);
Square ParseSquare(const std::string& text);         // "A1".."H8" to 21..98, else 0
std::string LowerCaseText(const std::string& text);  // A..Z to a..z, all else unchanged
std::string UpperCaseText(const std::string& text);  // a..z to A..Z, all else unchanged

}  // namespace rules
