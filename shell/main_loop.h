// The one input loop: keys and clicks become the command text, which goes to the dispatch.
#pragma once

#include <string>

namespace shell {

inline constexpr int MaxCommandLength = 16;

extern std::string CommandText;  // the text being collected, code page 437 bytes
extern bool CommandComplete;     // the text is to be dispatched
extern bool QuitRefused;         // "EN" was refused once because the game could not be written
extern bool QuitRequested;       // set by "EN"; the loop ends after that dispatch
// Set by a command: what the command field holds after it, for Enter to dispatch (the hint).
extern std::string PresetCommandText;

void MainLoop();  // returns when QuitRequested is set (or the window/script ends)
void ShowCommandText(const std::string& text);
bool InRect(int x, int y, int x1, int y1, int x2, int y2);
void FlushKeys();

}  // namespace shell
