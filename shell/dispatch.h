// Command dispatch: command words, and move texts handed to move entry.
#pragma once

#include <string>

namespace shell {

void Dispatch(const std::string& commandText);

}  // namespace shell
