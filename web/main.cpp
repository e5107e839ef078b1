// The page's entry: the program itself, or with "?bench" in the address the search's bench,
// its lines shown in the page.
#include <string>
#include <vector>

#include "rules/settings.h"
#include "shell/startup.h"
#include "uci/go.h"
#include "uci/position.h"
#include "uci/uci_loop.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "bench") {
        shell::ResetProgram();
        rules::SoundOn = false;
        uci::StartGame();
        uci::RegisterCommands();
        uci::BenchCommand({"bench"});
        return 0;
    }
    return shell::ProgramMain();
}
