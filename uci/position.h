// The "position" and "d" commands: the game state set from a start and a list of moves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/game_state.h"

namespace uci {

void StartGame();                                  // a new game from the initial position
std::string UciMoveName(const rules::Move& move);  // e2e4, e1g1, e7e8q
void PositionCommand(const std::vector<std::string>& words);
void ShowPositionCommand(const std::vector<std::string>& words);  // "d"

}  // namespace uci
