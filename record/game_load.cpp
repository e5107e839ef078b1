#include "record/game_load.h"

#include <iterator>
#include <vector>

#include "devices/sound.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/program_name.h"
#include "record/game_file.h"
#include "record/game_move.h"
#include "record/pgn_read.h"
#include "record/pgn_write.h"
#include "rules/fen.h"
#include "rules/game_snapshot.h"
#include "rules/move_entry.h"
#include "rules/san.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen/panels.h"

namespace record {

namespace {

inline constexpr char ClipboardName[] = "der Zwischenablage";
inline constexpr char ClipboardEmptyText[] = "Zwischenablage leer";

rules::GameSnapshot Before;  // the game while a loaded one is tried on the rules alone

const char* FenFaultText(rules::FenFault fault) {
    static const char* const texts[] = {
        "",
        "nicht 6 Felder",
        "Stellung nicht 8 Reihen zu 8 Feldern",
        "nicht genau ein K\x94nig je Seite",
        "Bauer auf der ersten oder letzten Reihe",
        "zu viele Figuren",
        "Seite am Zug nicht w oder b",
        "Rochaderecht unlesbar",
        "Rochaderecht ohne K\x94nig und Turm",
        "En-passant-Feld unm\x94glich",
        "Halbzugz\x84hler unlesbar",
        "Zugnummer unlesbar",
        "die Seite nicht am Zug steht im Schach",
        "Schach durch diese Figuren unm\x94glich",
    };
    static_assert(std::size(texts) == static_cast<std::size_t>(rules::FenFault::Count));
    return texts[static_cast<int>(fault)];
}

int Refuse(const std::string& text) {
    screen::ShowMessage(text);
    platform::ErrorWriteLine(text);
    devices::Beep(devices::BeepError);
    return 0;
}

std::string MoveName(int k, const std::string& move) {
    const int halfMoves = k - 1 + (rules::StartSide == rules::Black ? 1 : 0);
    const int number = rules::StartMoveNumber + halfMoves / 2;
    // Whatever a broken file holds, the message stays one short line.
    return "Zug " + std::to_string(number) + (halfMoves % 2 == 0 ? ". " : "... ") +
           move.substr(0, 12);
}

// Plays the moves on the rules alone from the start: the move texts for PlayMoveText, or an
// error naming the first move refused. The game is put back as it was.
std::string TryMoves(const std::string& fen, const PgnGame& game, std::vector<std::string>& texts) {
    rules::SaveGameState(Before);
    rules::StartFen = fen;
    std::string error;
    if (rules::SetUpStartPosition() == 0) {
        error = "FEN abgelehnt";
    } else if (rules::OpponentInCheck()) {
        error = std::string("FEN abgelehnt: ") + FenFaultText(rules::FenFault::OpponentInCheck);
    }
    for (std::size_t i = 0; i < game.Moves.size() && error.empty(); ++i) {
        rules::Move move{};
        const int k = static_cast<int>(i) + 1;
        if (k > rules::GameRecordSize) {
            error = "mehr als 500 Halbz\x81ge";
        } else if (rules::ParseSan(game.Moves[i], move) == 0) {
            error = MoveName(k, game.Moves[i]) + " nicht m\x94glich";
        } else {
            texts.push_back(rules::MoveEntryText(move));
            rules::MakeLegalMove(move);
        }
    }
    rules::RestoreGameState(Before);
    return error;
}

// The clock record from the times of the moves: spans (%emt) added up, or readings (%clk)
// turned into the time used since the side's previous reading.
void SetClocks(const PgnGame& game) {
    std::int32_t total[2] = {0, 0};
    std::int32_t reading[2] = {-1, -1};
    for (int k = 1; k <= rules::HistoryIndex; ++k) {
        const int side = (k % 2 == 1) == (rules::StartSide == rules::White) ? 0 : 1;
        const std::int32_t time = game.MoveTimes[static_cast<std::size_t>(k - 1)];
        if (time >= 0 && !game.ClockTimes) {
            total[side] += time;
        } else if (time >= 0) {
            total[side] += reading[side] >= time ? reading[side] - time : 0;
            reading[side] = time;
        }
        rules::ClockRecord[k] = total[side];
    }
    rules::WhiteClockTotal = total[0];
    rules::BlackClockTotal = total[1];
    screen::ShowClocks();
    rules::LastMoveStamp = platform::ClockNow();
}

// The new game from the start position, the moves played as game moves, quietly.
void PlayLoaded(const std::string& fen, const PgnGame& game,
                const std::vector<std::string>& texts) {
    StartNewGame();
    if (!fen.empty()) {
        rules::FenPosition position;
        rules::ParseFenText(fen, position);
        rules::SetFenPosition(position);
    }
    // As "AN" does: the panels were drawn by the new game, the pointer stays where it is.
    screen::DrawAllPieces();
    const bool sound = devices::SoundOn;
    devices::SoundOn = false;
    const bool whiteComputer = TagValue(game, "White") == platform::ProgramName;
    const bool blackComputer = TagValue(game, "Black") == platform::ProgramName;
    for (const std::string& text : texts) {
        rules::RootSide = rules::SideToMove;
        const bool white = rules::SideToMove == rules::White;
        PlayMoveText(rules::UpperCaseText(text));
        MovedByComputer[rules::HistoryIndex] = white ? whiteComputer : blackComputer;
    }
    devices::SoundOn = sound;
    rules::ReplayEnd = rules::HistoryIndex;
    rules::RootSide = rules::SideToMove;
    screen::DrawSideMarker();
    SetClocks(game);
}

}  // namespace

bool LooksLikeFen(const std::string& text) {
    const std::vector<std::string> words = rules::SplitWords(text);
    int slashes = 0;
    for (const char c : words.empty() ? std::string() : words[0]) {
        slashes += c == '/' ? 1 : 0;
    }
    return words.size() >= 4 && words.size() <= 6 && slashes == 7;
}

int LoadFen(const std::string& text) {
    rules::FenPosition position;
    const rules::FenFault fault = rules::ParseFenText(text, position);
    if (fault != rules::FenFault::FenOk) {
        return Refuse(std::string("FEN abgelehnt: ") + FenFaultText(fault));
    }
    rules::SaveGameState(Before);
    rules::StartFen.clear();
    rules::SetUpStartPosition();
    rules::SetFenPosition(position);
    const bool check = rules::OpponentInCheck();
    const std::string fen = rules::StartFen;
    rules::RestoreGameState(Before);
    if (check) {
        return Refuse(std::string("FEN abgelehnt: ") +
                      FenFaultText(rules::FenFault::OpponentInCheck));
    }
    if (KeepGame() == 0) {
        return 0;
    }
    PlayLoaded(fen, PgnGame(), {});
    GameStarted();
    return 1;
}

int LoadGameText(const std::string& text, int number, const std::string& source, bool fromFile) {
    const std::vector<PgnGame> games = ReadPgnGames(text);
    if (games.empty()) {
        return Refuse("Keine Partie in " + source);
    }
    const int n = number == 0 ? static_cast<int>(games.size()) : number;
    if (n < 1 || n > static_cast<int>(games.size())) {
        return Refuse("Partie " + std::to_string(number) + " fehlt in " + source);
    }
    const PgnGame& game = games[static_cast<std::size_t>(n - 1)];
    const std::string name = "Partie " + std::to_string(n) + " in " + source + ", ";
    std::string fen = TagValue(game, "FEN");
    if (!fen.empty()) {
        rules::FenPosition position;
        const rules::FenFault fault = rules::ParseFenText(fen, position);
        if (fault != rules::FenFault::FenOk) {
            return Refuse(name + "FEN abgelehnt: " + FenFaultText(fault));
        }
    }
    fen = fen == rules::InitialFen ? std::string() : fen;
    std::vector<std::string> texts;
    const std::string error = TryMoves(fen, game, texts);
    if (!error.empty()) {
        return Refuse(name + error);
    }
    if (KeepGame() == 0) {
        return 0;
    }
    PlayLoaded(fen, game, texts);
    if (fromFile) {
        GameLoaded();
    } else {
        GameStarted();
    }
    return 1;
}

int LoadGameFile(const std::string& path, int number) {
    std::string text;
    if (platform::ReadWholeFile(path, text) == 0) {
        return Refuse("Datei nicht lesbar: " + path);
    }
    return LoadGameText(text, number, path, true);
}

void CopyGame() {
    platform::CopyText(GamePgn());
}

void PasteGame() {
    const std::string text = platform::ClipboardText();
    if (rules::SplitWords(text).empty()) {
        Refuse(ClipboardEmptyText);
    } else if (LooksLikeFen(text)) {
        LoadFen(text);
    } else {
        LoadGameText(text, 0, ClipboardName, false);
    }
}

void LoadLastGame() {
    LoadGameFile(GamesFile.empty() ? DefaultGamesFile : GamesFile, 0);
}

}  // namespace record
