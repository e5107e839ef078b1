// The program's entry and exit: modules started in order, the VGA check, title, game, end.
#pragma once

namespace shell {

void SetDefaults();  // every setting to its default, the book closed, the generator seeded
// New game, pieces, screen, main loop until "EN", book closed; 0 when the piece images failed.
int RunProgram();
int ProgramMain();  // the whole run; the process's exit code

}  // namespace shell
