/*
 * Appends the current game to a PGN file when it differs from what was last written or loaded.
 * KeptMoves and KeptStart hold that last state, and HasUnkeptMove compares the rules' record with
 * them. A successful write renews the copy, and a new game empties it.
 */
#include "record/game_file.h"

#include <vector>

#include "devices/sound.h"
#include "platform/files.h"
#include "platform/text_catalog.h"
#include "record/pgn_write.h"
#include "rules/fen.h"
#include "rules/game_state.h"
#include "screen/info_panels.h"

namespace record {

std::string GamesFile;
bool LoadedGameKept = true;

namespace {

// TRANSLATORS: width 40, the message row and standard error; %s is the game file's name
inline constexpr char WriteFailedText[] = N_("Partie nicht gespeichert: %s");

std::vector<rules::Move> KeptMoves;  // the game as a file holds it
std::string KeptStart;               // and the position it started from

// GameRecord counts half-moves from 1, so half-move k lands in KeptMoves[k - 1].
void KeepCurrent() {
    KeptMoves.assign(rules::GameRecord + 1, rules::GameRecord + 1 + rules::HistoryIndex);
    KeptStart = rules::StartFen;
}

bool HasUnkeptMove() {
    if (rules::StartFen != KeptStart) {
        return rules::HistoryIndex > 0;
    }
    // Must precede the loop, which would otherwise index past the end of KeptMoves.
    if (static_cast<std::size_t>(rules::HistoryIndex) > KeptMoves.size()) {
        return true;
    }
    for (int k = 1; k <= rules::HistoryIndex; ++k) {
        if (!rules::SameMove(rules::GameRecord[k], KeptMoves[k - 1])) {
            return true;
        }
    }
    // A game merely taken back, say from 10 kept half-moves to 8, has nothing new; a different
    // ninth move then makes it unkept.
    return false;
}

}  // namespace

void ResetGameFile() {
    GamesFile.clear();
    LoadedGameKept = true;
    KeptMoves.clear();
    KeptStart.clear();
    for (bool& computer : MovedByComputer) {
        computer = false;
    }
}

void UseGamesFile() {
    const std::string named = platform::EnvironmentText("ROCHADIX_GAMES");
    GamesFile = named.empty() ? DefaultGamesFile : named;
    LoadedGameKept = platform::EnvironmentText("ROCHADIX_GAME_UNKEPT").empty();
}

void GameStarted() {
    KeptMoves.clear();
    KeptStart = rules::StartFen;
}

// Call it once the record and StartFen hold the loaded game, since both are copied from there.
void GameLoaded() {
    if (LoadedGameKept) {
        KeepCurrent();
    } else {
        GameStarted();
    }
    // The exception covers one load only.
    LoadedGameKept = true;
}

int KeepGame() {
    if (GamesFile.empty() || !HasUnkeptMove()) {
        return 1;
    }
    if (platform::AppendToFile(GamesFile, GamePgn()) == 0) {
        const std::string text = platform::Format(platform::Tr(WriteFailedText), GamesFile.c_str());
        screen::ShowMessage(text);
        platform::ErrorWriteLine(text);
        devices::Beep(devices::BeepError);
        return 0;
    }
    // Reached only after a successful append, so a failed game stays unkept and the next call
    // tries again.
    KeepCurrent();
    return 1;
}

void KeepEndedGame() {
    if (!GamesFile.empty() && HasUnkeptMove() && GameEnded()) {
        KeepGame();
    }
}

}  // namespace record
