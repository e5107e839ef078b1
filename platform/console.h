// Console text output, before the screen opens and for fatal messages.
#pragma once

#include <string>

namespace platform {

void ConsoleWriteLine(const std::string& text);  // code page 437 text, one line

}  // namespace platform
