// The page's entry: the program itself, or with "?bench" in the address the search's bench,
// its lines shown in the page. The page starts the program with the arguments of the window
// (a game file and a number), through which it also brings back the game it kept.
#include <cstdlib>
#include <string>
#include <vector>

#include "devices/sound.h"
#include "platform/text_catalog.h"
#include "platform/web/web_page.h"
#include "record/game_analysis.h"
#include "record/pgn_write.h"
#include "rules/game_state.h"
#include "shell/startup.h"
#include "uci/go.h"
#include "uci/position.h"
#include "uci/uci_loop.h"

namespace {

std::string KeptGame;  // as the page last heard it

int RunBench() {
    shell::ResetProgram();
    devices::SoundOn = false;
    uci::StartGame();
    uci::RegisterCommands();
    uci::BenchCommand({"bench"});
    return 0;
}

// A game without a half-move is none to keep, as for the game file. While "PA" replays the
// game the board holds only its first moves: the game kept before stays.
void KeepGame() {
    if (record::AnalysingGame) {
        return;
    }
    const std::string pgn = rules::HistoryIndex > 0 ? record::GamePgn() : std::string();
    if (pgn != KeptGame) {
        KeptGame = pgn;
        platform::web_keep_game(pgn.data(), static_cast<int>(pgn.size()));
    }
}

}  // namespace

// When the program ends, main has long since handed the browser back its turn (Asyncify), so
// a returned code would be lost: the end goes through exit, which the page hears of.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    platform::ChooseStartLanguage();
    if (!arguments.empty() && arguments[0] == "bench") {
        std::exit(RunBench());
    }
    platform::KeepGameInPage = KeepGame;
    std::exit(shell::ProgramMain(arguments));
}
