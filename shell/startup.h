// The program's entry and exit: modules started in order, the VGA check, title, game, end.
#pragma once

namespace shell {

void SetDefaults();  // every setting to its default, the book closed, the generator seeded
void RunProgram();   // new game, pieces, screen, main loop until "EN", book closed
int ProgramMain();   // the whole run; the process's exit code

}  // namespace shell
