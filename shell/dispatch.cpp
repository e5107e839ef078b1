#include "shell/dispatch.h"

#include <cstdint>

#include "book/book.h"
#include "book/book_building.h"
#include "devices/sound.h"
#include "engine/level.h"
#include "engine/think.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/text_catalog.h"
#include "record/game_analysis.h"
#include "record/game_file.h"
#include "record/game_load.h"
#include "record/game_move.h"
#include "record/move_list.h"
#include "record/pgn_write.h"
#include "record/printer_log.h"
#include "record/take_back.h"
#include "record/think.h"
#include "rules/fen.h"
#include "rules/game_state.h"
#include "rules/move_entry.h"
#include "screen/board_view.h"
#include "screen/dialogs.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "screen/panels.h"
#include "shell/book_evaluation.h"
#include "shell/main_loop.h"

namespace shell {

namespace {

// The computer's think; a half-move it plays is marked as the computer's.
void ComputerThink() {
    const int before = rules::HistoryIndex;
    record::Think();
    if (rules::HistoryIndex > before) {
        record::MovedByComputer[rules::HistoryIndex] = true;
    }
}

void ComputerMoves() {
    if (!rules::GameOver) {
        ComputerThink();
    }
}

// A game that cannot be written keeps the program running once, so that it is not lost unseen.
void EndProgram() {
    if (record::KeepGame() == 0 && !QuitRefused) {
        QuitRefused = true;
        return;
    }
    QuitRequested = true;
}

// A game that cannot be written stays on the board.
// The evaluation plays the book's lines as games of its own: the game is kept first, and the
// lines are no games to keep.
void EvaluateBook() {
    if (record::KeepGame() == 0) {
        return;
    }
    EvaluateBookFile();
    if (rules::HistoryIndex == 0) {
        record::GameStarted();
    }
}

void NewGameCommand() {
    if (record::KeepGame() == 0) {
        return;
    }
    record::StartNewGame();
    record::GameStarted();
    screen::DrawAllPieces();
}

void RotateBoard() {
    screen::BoardRotated = !screen::BoardRotated;
    screen::DrawCoordinates();
    screen::DrawAllPieces();
}

void TogglePrinter() {
    screen::PrinterOn = static_cast<std::int16_t>(1 - screen::PrinterOn);
    screen::DrawMenuItem(screen::PrinterItem);
    record::PrinterSwitched();
}

void BookOn() {
    screen::BookEnabled = true;
    screen::DrawMenuItem(screen::BookItem);
}

void BookOff() {
    screen::BookEnabled = false;
    screen::DrawMenuItem(screen::BookItem);
    screen::TextField(screen::SearchField, "", screen::StylePlain);
}

void ToggleComputer() {
    screen::ComputerOff = static_cast<std::int16_t>(1 - screen::ComputerOff);
    screen::DrawMenuItem(screen::ComputerItem);
}

void ChooseBookCommand() {
    if (book::BookOpen) {
        devices::Beep(devices::BeepError);
    } else {
        book::ChooseBook();
    }
}

void ToggleSound() {
    devices::SoundOn = !devices::SoundOn;
    screen::DrawMenuItem(screen::SoundItem);
}

void ToggleInfo() {
    screen::InfoOn = !screen::InfoOn;
    screen::ClearSearchInfo();
    screen::DrawMenuItem(screen::InfoItem);
}

void ToggleCoordinates() {
    screen::ShowCoordinates = !screen::ShowCoordinates;
    screen::DrawCoordinates();
    screen::DrawMenuItem(screen::CoordinatesItem);
}

void ShowFen() {
    screen::ShowMessage(rules::CurrentFen());
    platform::CopyText(rules::CurrentFen());
}

// The hint's move stands in the command field, for Enter to play it.
void HintCommand() {
    std::string text;
    if (record::GiveHint(text) == 0) {
        devices::Beep(devices::BeepError);
        return;
    }
    PresetCommandText = text;
}

struct CommandWord {
    const char* German;
    const char* English;  // acts as well when English words are chosen; nullptr: none
    void (*Action)();
};

// Compared in this order; the first equal word acts. An English word is no German word of
// another meaning and no move text (it holds no digit and names no piece and square), so it
// takes nothing from a German player or a typed move.
const CommandWord CommandWords[] = {
    {"SP", "GO", ComputerMoves},
    {" ", nullptr, ComputerMoves},
    {"EN", "QUIT", EndProgram},
    {"AN", "NEW", NewGameCommand},
    {"BD", "FLIP", RotateBoard},
    {"DR", "PRINTER", TogglePrinter},
    {"BUCHAN", "BOOKON", BookOn},
    {"BUCHAUS", "BOOKOFF", BookOff},
    {"MZ", "COMPUTER", ToggleComputer},
    {"ZU", "UNDO", record::TakeBack},
    {"DS", "PRINTPOS", record::PrintPosition},
    {"ST", "DEPTH", engine::AskDepth},
    {"FZ", "TIME", engine::AskFixedTime},
    {"DZ", "AVERAGE", engine::AskAverageTime},
    {"ELO", "ELO", engine::AskElo},
    {"AS", "ANALYSIS", engine::ChooseAnalysis},
    {"WB", "BOOK", ChooseBookCommand},
    {"TON", "SOUND", ToggleSound},
    {"INFO", "INFO", ToggleInfo},
    {"BEWERTE", "EVALUATE", EvaluateBook},
    {"KA", "COORDS", ToggleCoordinates},
    {"IB", "ADDLINE", book::AppendGameLine},
    {"LP", "LOAD", record::LoadLastGame},
    {"FEN", "FEN", ShowFen},
    {"TIPP", "HINT", HintCommand},
    {"PA", "REVIEW", record::AnalyseGame},
    {"GR", "GRAPH", record::ToggleGraph},
};

// The word that text (upper case) names in the chosen language, or nullptr.
const CommandWord* FindWord(const std::string& text) {
    const bool english = platform::EnglishWords();
    for (const CommandWord& command : CommandWords) {
        if (text == command.German ||
            (english && command.English != nullptr && text == command.English)) {
            return &command;
        }
    }
    return nullptr;
}

// The side that has just moved pays the time since the last game move; the game's first
// half-move costs nothing.
void ChargeClock() {
    if (rules::HistoryIndex == 1) {
        // Free, but recorded: take back and replay read the entry, and an earlier game's
        // first move may have left its own time there.
        rules::ClockRecord[1] =
            rules::SideToMove == rules::Black ? rules::WhiteClockTotal : rules::BlackClockTotal;
        rules::LastMoveStamp = platform::ClockNow();
        return;
    }
    std::int32_t now = platform::ClockNow();
    std::int32_t elapsed = platform::ElapsedTime(rules::LastMoveStamp, now);
    bool whiteMoved = rules::SideToMove == rules::Black;
    std::int32_t& total = whiteMoved ? rules::WhiteClockTotal : rules::BlackClockTotal;
    total += elapsed;
    screen::ShowTime(screen::ClockFieldOf(whiteMoved), total, screen::StylePlain);
    rules::ClockRecord[rules::HistoryIndex] = total;
    rules::LastMoveStamp = now;
}

void PlayUserMove(const std::string& text) {
    if (rules::GameOver) {
        return;
    }
    if (record::PlayTypedMove(text) == 0) {
        devices::Beep(devices::BeepError);
        return;
    }
    rules::ReplayEnd = rules::HistoryIndex;
    record::ForgetNotesFrom(rules::HistoryIndex);
    record::MovedByComputer[rules::HistoryIndex] = false;
    rules::RootSide = rules::SideToMove;
    screen::DrawSideMarker();
    ChargeClock();
    if (screen::ComputerOff == 0 && !rules::GameOver) {
        ComputerThink();
    }
}

}  // namespace

void Dispatch(const std::string& commandText) {
    std::string text = rules::UpperCaseText(commandText);
    const CommandWord* command = FindWord(text);
    if (command != nullptr) {
        command->Action();
        return;
    }
    PlayUserMove(text);
}

std::string ShownCommandWord(const std::string& word) {
    const CommandWord* command = FindWord(rules::UpperCaseText(word));
    if (!platform::EnglishWords() || command == nullptr || command->English == nullptr) {
        return word;
    }
    return rules::LowerCaseText(command->English);
}

}  // namespace shell
