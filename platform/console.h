// Console text output, before the screen opens and for fatal messages.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

void ConsoleWriteLine(const std::string& text);    // code page 437 text, one line
std::string Cp437ToUtf8(const std::string& text);  // for stdout and today's terminals
// An input line longer than this is read to its end but kept only up to the limit.
inline constexpr std::size_t ConsoleLineLimit = 1 << 20;
extern bool ConsoleLineCut;  // the line ConsoleReadLine gave last was cut at the limit

bool ConsoleLineReady();                  // a whole line (or end of input) waits on standard input
bool ConsoleReadLine(std::string& line);  // the next line without its end; false at end of input

}  // namespace platform
