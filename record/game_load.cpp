#include "record/game_load.h"

#include <algorithm>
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
inline constexpr char UnreadableText[] = "Datei nicht lesbar: ";
inline constexpr char NoGameText[] = "Keine Partie in ";
inline constexpr char NotPossibleText[] = " nicht m\x94glich";
inline constexpr char HalfMovesText[] = " Halbz\x81ge";
inline constexpr std::size_t MoveTextShown = 12;  // characters of a refused move in its message
// A move's time counts at most 10 hours, so that the 250 moves of a side fit the clock's total.
inline constexpr std::int32_t LongestMoveTime = 10 * 60 * 60 * 100;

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

const char* DamageText(PgnDamage damage) {
    static const char* const texts[] = {
        "",
        "Variante nicht geschlossen",
        "Kommentar nicht geschlossen",
        "Tag-Text nicht geschlossen",
    };
    return texts[static_cast<int>(damage)];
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
           move.substr(0, MoveTextShown);
}

std::string MissingText(std::int32_t number, const std::string& source) {
    return "Partie " + std::to_string(number) + " fehlt in " + source;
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
            error = "mehr als " + std::to_string(rules::GameRecordSize) + HalfMovesText;
        } else if (rules::ParseSan(game.Moves[i], move) == 0) {
            error = MoveName(k, game.Moves[i]) + NotPossibleText;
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
            total[side] += std::min(time, LongestMoveTime);
        } else if (time >= 0) {
            total[side] +=
                reading[side] >= time ? std::min(reading[side] - time, LongestMoveTime) : 0;
            reading[side] = time;
        }
        rules::ClockRecord[k] = total[side];
    }
    rules::WhiteClockTotal = total[0];
    rules::BlackClockTotal = total[1];
    screen::ShowClocks();
    rules::LastMoveStamp = platform::ClockNow();
}

// The new game from the start position, the moves played as game moves, quietly: 1 all played;
// 0 when move entry refused one that the rules alone had played, where the game then stops.
int PlayLoaded(const std::string& fen, const PgnGame& game, const std::vector<std::string>& texts) {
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
    int played = 1;
    for (std::size_t i = 0; i < texts.size() && played == 1; ++i) {
        rules::RootSide = rules::SideToMove;
        const bool white = rules::SideToMove == rules::White;
        played = PlayMoveText(rules::UpperCaseText(texts[i]));
        if (played == 1) {
            MovedByComputer[rules::HistoryIndex] = white ? whiteComputer : blackComputer;
        }
    }
    devices::SoundOn = sound;
    rules::ReplayEnd = rules::HistoryIndex;
    rules::RootSide = rules::SideToMove;
    screen::DrawSideMarker();
    SetClocks(game);
    return played;
}

// The games counted as they are passed over, then the last one read again from its start.
std::int32_t FindLastGame(PgnText& text, PgnGame& game) {
    std::int32_t count = 0;
    std::int64_t last = 0;
    for (std::int64_t start = PgnPosition(text); SkipPgnGame(text) == 1;
         start = PgnPosition(text)) {
        last = start;
        ++count;
    }
    const bool again = count > 0 && !text.ReadFailed && SeekPgnText(text, last) == 1 &&
                       ReadPgnGame(text, game) == 1;
    // A file that refuses the second reading, or changed meanwhile, is not to be trusted.
    text.ReadFailed = text.ReadFailed || (count > 0 && !again);
    return count;
}

// Game `number` of the text (LastGame the last) into game, the games before it passed over:
// its number, or 0 when refused with the message.
std::int32_t FindGame(PgnText& text, std::int32_t number, const std::string& source,
                      PgnGame& game) {
    if (number < 1 && number != LastGame) {
        return Refuse(MissingText(number, source));
    }
    std::int32_t count = 0;
    if (number == LastGame) {
        count = FindLastGame(text, game);
    } else {
        while (count < number - 1 && SkipPgnGame(text) == 1) {
            ++count;
        }
        count += count == number - 1 ? ReadPgnGame(text, game) : 0;
    }
    if (text.ReadFailed) {
        return Refuse(UnreadableText + source);
    }
    if (count == 0) {
        return Refuse(NoGameText + source);
    }
    if (number != LastGame && count < number) {
        return Refuse(MissingText(number, source));
    }
    if (game.Damage != PgnDamage::None) {
        return Refuse("Partie " + std::to_string(count) + " in " + source + ", " +
                      DamageText(game.Damage));
    }
    return count;
}

// Game n of the source, found already: checked on the rules alone, then the game.
int LoadFound(const PgnGame& game, std::int32_t n, const std::string& source, bool fromFile) {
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
    const int played = PlayLoaded(fen, game, texts);
    if (fromFile) {
        GameLoaded();
    } else {
        GameStarted();
    }
    if (played == 0) {
        const int k = rules::HistoryIndex + 1;
        return Refuse(name + MoveName(k, game.Moves[static_cast<std::size_t>(k - 1)]) +
                      NotPossibleText);
    }
    return 1;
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
    const int played = PlayLoaded(fen, PgnGame(), {});
    GameStarted();
    return played;
}

int RefuseLoad(const std::string& text) {
    return Refuse(text);
}

int LoadGameText(const std::string& text, std::int32_t number, const std::string& source,
                 bool fromFile) {
    PgnText pgn;
    OpenPgnText(pgn, text);
    PgnGame game;
    const std::int32_t n = FindGame(pgn, number, source, game);
    return n > 0 ? LoadFound(game, n, source, fromFile) : 0;
}

int LoadGameFile(const std::string& path, std::int32_t number) {
    std::FILE* file = platform::OpenUserFile(path, "rb");
    if (file == nullptr) {
        return Refuse(UnreadableText + path);
    }
    PgnText pgn;
    OpenPgnFile(pgn, file);
    PgnGame game;
    const std::int32_t n = FindGame(pgn, number, path, game);
    std::fclose(file);
    return n > 0 ? LoadFound(game, n, path, true) : 0;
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
        LoadGameText(text, LastGame, ClipboardName, false);
    }
}

void LoadLastGame() {
    LoadGameFile(GamesFile.empty() ? DefaultGamesFile : GamesFile, LastGame);
}

}  // namespace record
