// The "position" and "d" commands: the game state set from a start and a list of moves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/game_state.h"

namespace uci {

// False after a refused "position": until the next valid one there is no position to use.
extern bool PositionValid;
// The words of the last position line taken; empty for the initial position of a new game.
extern std::vector<std::string> PositionWords;

void StartGame();  // a new game from the initial position
// The position of the last position line set up again: a go leaves it as it found it, whatever
// move the think played.
void RestorePosition();
// Without a valid position: an error naming the command, and 1; else 0.
int RefuseWithoutPosition(const std::string& what);
std::string UciMoveName(const rules::Move& move);  // e2e4, e1g1, e7e8q
void PositionCommand(const std::vector<std::string>& words);
void ShowPositionCommand(const std::vector<std::string>& words);  // "d"

}  // namespace uci
