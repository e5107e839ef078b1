// The user's own files: games appended whole, files read whole, today's date, error lines.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

// Why the last OpenUserFile refused.
enum class FileFault : std::int16_t { FileOk, Missing, Directory, NotRegular, NoAccess, Other };
extern FileFault LastFileFault;

// A user's file opened with fopen's mode ("rb", "r+b", "ab", "wb") only when it is a regular
// file, or is missing and the mode creates it; a FIFO or a device is refused without waiting
// for its other end. Null when refused, with LastFileFault.
std::FILE* OpenUserFile(const std::string& path, const char* mode);

// Appends the bytes in one piece to a regular file: 1 all written and flushed, 0 failed
// (unwritable, disk full, no regular file), and then the file is as it was before.
int AppendToFile(const std::string& path, const std::string& bytes);
std::int64_t FileLength(const std::string& path);  // in bytes; -1 when it cannot be seen
// Cuts a regular file back to a length it had (an append taken back): 1 done.
int CutFile(const std::string& path, std::int64_t length);
// The file made anew with the bytes: written beside it under a temporary name, synced and
// renamed over it only when whole, so that a failure leaves the old file as it was. A target
// that is no regular file (a device, a FIFO with a reader) is written directly. 1 written.
int ReplaceFile(const std::string& path, const std::string& bytes);
int ReadWholeFile(const std::string& path, std::string& bytes);  // 1 read, 0 missing/unreadable
std::string DateText();                                          // today as YYYY.MM.DD
void ErrorWriteLine(const std::string& text);   // code page 437 text, one line on stderr
std::string EnvironmentText(const char* name);  // the variable's value, empty when unset

}  // namespace platform
