// Loads every game of a PGN file as the program loads one and compares its final position with
// the matching line of a FEN file:  load_games GAMES.pgn FINAL.fen
// Prints the first games that are refused or end elsewhere and how many end right; exit 1 when
// any does not.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/surface.h"
#include "record/game_load.h"
#include "rules/fen.h"
#include "rules/san.h"
#include "shell/startup.h"

namespace {

inline constexpr char GameStart[] = "\n[Event ";
inline constexpr int ReportedFaults = 10;
inline constexpr std::size_t EpField = 3;

// The texts of the games, split before each Event tag: every game loads on its own, so that
// the whole file is not read again for each.
std::vector<std::string> GameTexts(const std::string& text) {
    std::vector<std::string> games;
    std::size_t from = 0;
    for (std::size_t at = text.find(GameStart); at != std::string::npos;
         at = text.find(GameStart, at + 1)) {
        games.push_back(text.substr(from, at + 1 - from));
        from = at + 1;
    }
    games.push_back(text.substr(from));
    return games;
}

// The position as FEN with the en-passant square only where a capture there is legal, as the
// other library writes it; the program names it after every double step.
std::string ComparableFen() {
    const std::vector<std::string> fields = rules::SplitWords(rules::CurrentFen());
    bool capture = false;
    for (const rules::Move& m : rules::LegalMoves()) {
        capture = capture || (m.EpSquare != 0 && m.Captured != 0);
    }
    std::string fen = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i) {
        fen += ' ';
        fen += i == EpField && !capture ? std::string("-") : fields[i];
    }
    return fen;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    std::string pgn;
    std::string fens;
    if (argc != 3 || platform::ReadWholeFile(argv[1], pgn) == 0 ||
        platform::ReadWholeFile(argv[2], fens) == 0) {
        std::fprintf(stderr, "usage: load_games GAMES.pgn FINAL.fen\n");
        return 2;
    }
    platform::UseHeadless();
    platform::HeadlessReset();
    shell::ResetProgram();
    platform::ScreenShown = false;  // nobody looks, and drawing each move would take most time
    const std::vector<std::string> games = GameTexts(pgn);
    const std::vector<std::string> finals = Lines(fens);
    int passed = 0;
    int failed = games.size() == finals.size() ? 0 : 1;
    if (failed != 0) {
        std::printf("%zu games, %zu final positions\n", games.size(), finals.size());
    }
    for (std::size_t i = 0; i < games.size() && i < finals.size(); ++i) {
        const int loaded = record::LoadGameText(games[i], 1, "game " + std::to_string(i + 1), true);
        if (loaded == 1 && ComparableFen() == finals[i]) {
            ++passed;
            continue;
        }
        if (++failed <= ReportedFaults) {
            std::printf("game %zu: %s, expected %s\n", i + 1,
                        loaded == 1 ? ComparableFen().c_str() : "refused", finals[i].c_str());
        }
    }
    std::printf("%d of %zu games at the same final position\n", passed, games.size());
    return failed == 0 ? 0 : 1;
}
