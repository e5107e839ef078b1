// Command dispatch: command words, and move texts handed to move entry.
#pragma once

#include <string>

namespace shell {

void Dispatch(const std::string& commandText);
// A German command word as the field shows it in the chosen language, in lower case: "an" is
// "new" when English words are chosen; any other text comes back as it is.
std::string ShownCommandWord(const std::string& word);

}  // namespace shell
