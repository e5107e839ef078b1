// The UCI front-end: standard input lines to commands, replies on standard output.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace uci {

// words[0] is the command word; the rest of the line follows, split at blanks.
using CommandHandler = void (*)(const std::vector<std::string>& words);

extern std::ostream* ReplyStream;  // where replies go: standard output, or a test's stream
extern bool QuitSeen;              // "quit" was read; the loop ends
// An echoed piece of input is cut after this many bytes.
inline constexpr std::size_t EchoLimit = 120;

void RegisterCommand(const std::string& word, CommandHandler handler);
// "go <word> ...": the handler gets the whole line; the word "" takes every other go.
void RegisterGoMode(const std::string& word, CommandHandler handler);
void RegisterOptionLine(const std::string& line);  // between the ids and "uciok"; once each
void RegisterCommands();  // every command of the front-end; called once at start

// The bytes outside printable ASCII (and the backslash) as \xhh, cut at EchoLimit.
std::string Printable(const std::string& text);
void Reply(const std::string& line);       // one line, flushed
void ReplyError(const std::string& what);  // "info string error: " + what, printable
void ReplyLineCut();                       // the refusal of a line longer than the console keeps
void HandleLine(const std::string& line);  // one input line; never throws, never crashes
// The one reset of rochadix-uci: the program's, then the front-end's own state (options,
// position, input, the go) as at start-up.
void ResetUci();
int UciMain();  // the whole run of rochadix-uci; its exit code

}  // namespace uci
