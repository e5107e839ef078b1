#include "record/game_load.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "devices/sound.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/program_name.h"
#include "platform/text_catalog.h"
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

// The message row's refusals, also on standard error. A source is a file's name or the
// clipboard's; the fixed words leave the rest of the row to it.
// TRANSLATORS: width 40, the source in "Keine Partie in %s" and "Partie %d in %s, ..."
inline constexpr char ClipboardName[] = N_("der Zwischenablage");
// TRANSLATORS: width 78
inline constexpr char ClipboardEmptyText[] = N_("Zwischenablage leer");
// TRANSLATORS: width 40, %s is a file's name
inline constexpr char UnreadableText[] = N_("Datei nicht lesbar: %s");
// TRANSLATORS: width 40, %s is a file's name or the clipboard
inline constexpr char NoGameText[] = N_("Keine Partie in %s");
// TRANSLATORS: width 40, the game's number and its source
inline constexpr char MissingText[] = N_("Partie %d fehlt in %s");
// TRANSLATORS: width 40, the game's number, its source and why it was refused
inline constexpr char RefusedGameText[] = N_("Partie %d in %s, %s");
// TRANSLATORS: width 40, after "Partie %d in %s, ": a move number and the move's text
inline constexpr char WhiteMoveText[] = N_("Zug %d. %s nicht m\x94glich");
// TRANSLATORS: width 40, the same for black's move
inline constexpr char BlackMoveText[] = N_("Zug %d... %s nicht m\x94glich");
// TRANSLATORS: width 40, after "Partie %d in %s, ": the game record's size
inline constexpr char TooManyText[] = N_("mehr als %d Halbz\x81ge");
// TRANSLATORS: width 40, a position that cannot be set up
inline constexpr char FenRefusedText[] = N_("FEN abgelehnt");
// TRANSLATORS: width 40, %s says why
inline constexpr char FenFaultRefusedText[] = N_("FEN abgelehnt: %s");
inline constexpr std::size_t MoveTextShown = 12;  // characters of a refused move in its message
// A move's time counts at most 10 hours, so that the 250 moves of a side fit the clock's total.
inline constexpr std::int32_t LongestMoveTime = 10 * 60 * 60 * 100;

rules::GameSnapshot Before;  // the game while a loaded one is tried on the rules alone

// Why a FEN is refused, after "FEN abgelehnt: ".
const char* FenFaultText(rules::FenFault fault) {
    static const char* const texts[] = {
        "",
        // TRANSLATORS: width 40, why a FEN is refused: not six fields
        N_("nicht 6 Felder"),
        // TRANSLATORS: width 40
        N_("Stellung nicht 8 Reihen zu 8 Feldern"),
        // TRANSLATORS: width 40
        N_("nicht genau ein K\x94nig je Seite"),
        // TRANSLATORS: width 40
        N_("Bauer auf der ersten oder letzten Reihe"),
        // TRANSLATORS: width 40
        N_("zu viele Figuren"),
        // TRANSLATORS: width 40
        N_("Seite am Zug nicht w oder b"),
        // TRANSLATORS: width 40, the castling field
        N_("Rochaderecht unlesbar"),
        // TRANSLATORS: width 40
        N_("Rochaderecht ohne K\x94nig und Turm"),
        // TRANSLATORS: width 40
        N_("En-passant-Feld unm\x94glich"),
        // TRANSLATORS: width 40, the fifth field: half-moves since a capture or pawn move
        N_("Halbzugz\x84hler unlesbar"),
        // TRANSLATORS: width 40, the sixth field
        N_("Zugnummer unlesbar"),
        // TRANSLATORS: width 40, the side that has just moved would be in check
        N_("die Seite nicht am Zug steht im Schach"),
        // TRANSLATORS: width 40, no move can have given this check
        N_("Schach durch diese Figuren unm\x94glich"),
    };
    static_assert(std::size(texts) == static_cast<std::size_t>(rules::FenFault::Count));
    return platform::Tr(texts[static_cast<int>(fault)]);
}

// Why a game's text was refused, after "Partie %d in %s, ".
const char* DamageText(PgnDamage damage) {
    static const char* const texts[] = {
        "",
        // TRANSLATORS: width 40, a "(" without its ")"
        N_("Variante nicht geschlossen"),
        // TRANSLATORS: width 40, a "{" without its "}"
        N_("Kommentar nicht geschlossen"),
        // TRANSLATORS: width 40, a tag's value without its closing quote
        N_("Tag-Text nicht geschlossen"),
    };
    return platform::Tr(texts[static_cast<int>(damage)]);
}

int Refuse(const std::string& text) {
    screen::ShowMessage(text);
    platform::ErrorWriteLine(text);
    devices::Beep(devices::BeepError);
    return 0;
}

// The move refused as its message names it: "Zug 12. Sf3 nicht möglich".
std::string RefusedMoveText(int k, const std::string& move) {
    const int halfMoves = k - 1 + (rules::StartSide == rules::Black ? 1 : 0);
    const int number = rules::StartMoveNumber + halfMoves / 2;
    // Whatever a broken file holds, the message stays one short line.
    const std::string shown = move.substr(0, MoveTextShown);
    return platform::Format(platform::Tr(halfMoves % 2 == 0 ? WhiteMoveText : BlackMoveText),
                            number, shown.c_str());
}

std::string Missing(std::int32_t number, const std::string& source) {
    return platform::Format(platform::Tr(MissingText), static_cast<int>(number), source.c_str());
}

std::string FenRefused(rules::FenFault fault) {
    return platform::Format(platform::Tr(FenFaultRefusedText), FenFaultText(fault));
}

// "Partie 3 in partien.pgn, " and why.
std::string RefusedGame(std::int32_t n, const std::string& source, const std::string& why) {
    return platform::Format(platform::Tr(RefusedGameText), static_cast<int>(n), source.c_str(),
                            why.c_str());
}

// Plays the moves on the rules alone from the start: the move texts for PlayMoveText, or an
// error naming the first move refused. The game is put back as it was.
std::string TryMoves(const std::string& fen, const PgnGame& game, std::vector<std::string>& texts) {
    rules::SaveGameState(Before);
    rules::StartFen = fen;
    std::string error;
    if (rules::SetUpStartPosition() == 0) {
        error = platform::Tr(FenRefusedText);
    } else if (rules::OpponentInCheck()) {
        error = FenRefused(rules::FenFault::OpponentInCheck);
    }
    for (std::size_t i = 0; i < game.Moves.size() && error.empty(); ++i) {
        rules::Move move{};
        const int k = static_cast<int>(i) + 1;
        if (k > rules::GameRecordSize) {
            error = platform::Format(platform::Tr(TooManyText), rules::GameRecordSize);
        } else if (rules::ParseSan(game.Moves[i], move) == 0) {
            error = RefusedMoveText(k, game.Moves[i]);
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
        return Refuse(Missing(number, source));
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
        return Refuse(platform::Format(platform::Tr(UnreadableText), source.c_str()));
    }
    if (count == 0) {
        return Refuse(platform::Format(platform::Tr(NoGameText), source.c_str()));
    }
    if (number != LastGame && count < number) {
        return Refuse(Missing(number, source));
    }
    if (game.Damage != PgnDamage::None) {
        return Refuse(RefusedGame(count, source, DamageText(game.Damage)));
    }
    return count;
}

// Game n of the source, found already: checked on the rules alone, then the game.
int LoadFound(const PgnGame& game, std::int32_t n, const std::string& source, bool fromFile) {
    std::string fen = TagValue(game, "FEN");
    if (!fen.empty()) {
        rules::FenPosition position;
        const rules::FenFault fault = rules::ParseFenText(fen, position);
        if (fault != rules::FenFault::FenOk) {
            return Refuse(RefusedGame(n, source, FenRefused(fault)));
        }
    }
    fen = fen == rules::InitialFen ? std::string() : fen;
    std::vector<std::string> texts;
    const std::string error = TryMoves(fen, game, texts);
    if (!error.empty()) {
        return Refuse(RefusedGame(n, source, error));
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
        const std::string& move = game.Moves[static_cast<std::size_t>(k - 1)];
        return Refuse(RefusedGame(n, source, RefusedMoveText(k, move)));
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
        return Refuse(FenRefused(fault));
    }
    rules::SaveGameState(Before);
    rules::StartFen.clear();
    rules::SetUpStartPosition();
    rules::SetFenPosition(position);
    const bool check = rules::OpponentInCheck();
    const std::string fen = rules::StartFen;
    rules::RestoreGameState(Before);
    if (check) {
        return Refuse(FenRefused(rules::FenFault::OpponentInCheck));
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
        return Refuse(platform::Format(platform::Tr(UnreadableText), path.c_str()));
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
        Refuse(platform::Tr(ClipboardEmptyText));
    } else if (LooksLikeFen(text)) {
        LoadFen(text);
    } else {
        LoadGameText(text, LastGame, platform::Tr(ClipboardName), false);
    }
}

void LoadLastGame() {
    LoadGameFile(GamesFile.empty() ? DefaultGamesFile : GamesFile, LastGame);
}

}  // namespace record
