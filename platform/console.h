// Console text output, before the screen opens and for fatal messages.
#pragma once

#include <string>

namespace platform {

void ConsoleWriteLine(const std::string& text);    // code page 437 text, one line
std::string Cp437ToUtf8(const std::string& text);  // for stdout and today's terminals
bool ConsoleLineReady();                  // a whole line (or end of input) waits on standard input
bool ConsoleReadLine(std::string& line);  // the next line without its end; false at end of input

}  // namespace platform
