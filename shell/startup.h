// The program's entry and exit: modules started in order, the VGA check, title, game, end.
#pragma once

#include <string>
#include <vector>

namespace shell {

// Every setting of the user at its default, each in the module that owns it.
void SetSettingDefaults();
// Every module's state as at start-up: the mouse reset, every setting at its default, the book
// closed, a new game, the engine's tables and the printer line cleared, no command text, the
// generator seeded. Start-up runs it first; every test starts from it.
void ResetProgram();
// New game, pieces, screen, main loop until "EN", book closed; 0 when the piece images failed.
int RunProgram();
// FILE.pgn [N] (the N-th game, else the last) or one FEN: what the game starts from.
void LoadArguments(const std::vector<std::string>& arguments);
int ProgramMain(
    const std::vector<std::string>& arguments = {});  // the whole run; the process's exit code

}  // namespace shell
