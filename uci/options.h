// The options a GUI can set: "setoption name <name> value <value>".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace uci {

extern bool OwnBook;         // "OwnBook": the computer asks the book first
extern bool LimitStrength;   // "UCI_LimitStrength": the think plays the ladder at UciElo
extern std::int16_t UciElo;  // "UCI_Elo"

void ApplyStrength();  // the engine's Strength for the next think, from the two options

void SetOptionCommand(const std::vector<std::string>& words);
void RegisterOptions();  // the option lines of the "uci" answer
void ResetOptions();     // every option at its default

}  // namespace uci
