// Move entry: a text of two square names to a legal move made on the board.
#pragma once

#include <cstdint>
#include <string>

#include "rules/game_state.h"

namespace rules {

// A move as two square names in capitals (E2E4, E7E8S) made on the board at ply 0: the
// MoveStack index of the move made, or -1 when refused (no such move, the own king left
// attacked, or the GameRecord full). The squares may come in either order.
int MakeMoveText(const std::string& text);
void AppendGameMoveText(const Move& move);    // its squares onto GameMoveText, up to 63 half-moves
Square ParseSquare(const std::string& text);  // "A1".."H8" to 21..98, else 0
std::string LowerCaseText(const std::string& text);  // A..Z to a..z, all else unchanged
std::string UpperCaseText(const std::string& text);  // a..z to A..Z, all else unchanged

}  // namespace rules
