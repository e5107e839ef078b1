// Stand-ins until the main loop and dispatch land; each goes when its real definition arrives.
#include "shell/dispatch.h"
#include "shell/main_loop.h"

namespace shell {
std::string CommandText;
bool CommandComplete;
bool QuitRequested;
void MainLoop() {}
void ShowCommandText(const std::string&) {}
bool InRect(int, int, int, int, int, int) { return false; }
void FlushKeys() {}
void Dispatch(const std::string&) {}
}  // namespace shell
