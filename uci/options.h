// The options a GUI can set: "setoption name <name> value <value>".
#pragma once

#include <string>
#include <vector>

namespace uci {

extern bool OwnBook;  // "OwnBook": the computer asks the book first

void SetOptionCommand(const std::vector<std::string>& words);
void RegisterOptions();  // the option lines of the "uci" answer
void ResetOptions();     // every option at its default

}  // namespace uci
