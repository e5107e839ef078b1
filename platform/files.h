// The user's own files: games appended whole, files read whole, today's date, error lines.
#pragma once

#include <string>

namespace platform {

// Appends the bytes in one piece: 1 all written and flushed, 0 failed (unwritable, disk full),
// and then the file is as it was before.
int AppendToFile(const std::string& path, const std::string& bytes);
int ReadWholeFile(const std::string& path, std::string& bytes);  // 1 read, 0 missing/unreadable
std::string DateText();                                          // today as YYYY.MM.DD
void ErrorWriteLine(const std::string& text);   // code page 437 text, one line on stderr
std::string EnvironmentText(const char* name);  // the variable's value, empty when unset

}  // namespace platform
