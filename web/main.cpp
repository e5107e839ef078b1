// The page's entry: the program itself, or with "?bench" in the address the search's bench,
// its lines shown in the page.
#include <cstdlib>
#include <string>
#include <vector>

#include "devices/sound.h"
#include "shell/startup.h"
#include "uci/go.h"
#include "uci/position.h"
#include "uci/uci_loop.h"

namespace {

int RunBench() {
    shell::ResetProgram();
    devices::SoundOn = false;
    uci::StartGame();
    uci::RegisterCommands();
    uci::BenchCommand({"bench"});
    return 0;
}

}  // namespace

// When the program ends, main has long since handed the browser back its turn (Asyncify), so
// a returned code would be lost: the end goes through exit, which the page hears of.
int main(int argc, char** argv) {
    bool bench = argc > 1 && std::string(argv[1]) == "bench";
    std::exit(bench ? RunBench() : shell::ProgramMain());
}
