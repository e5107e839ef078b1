#include "shell/book_evaluation.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "book/book.h"
#include "book/book_building.h"
#include "book/book_file.h"
#include "devices/sound.h"
#include "engine/level.h"
#include "engine/search.h"
#include "engine/think.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/text_catalog.h"
#include "record/game_move.h"
#include "record/think.h"
#include "rules/game_state.h"
#include "rules/move_entry.h"
#include "screen/board_view.h"
#include "screen/menu.h"
#include "screen/panels.h"

namespace shell {

namespace {

using book::BookRecord;
using book::NotEvaluated;

constexpr char EvaluatedBookName[] = "gesamt.fbk";
// TRANSLATORS: width 68, the message row after the file name "gesamt.fbk"
constexpr char NotReadText[] = N_(" nicht gelesen");
// TRANSLATORS: width 21, the command field; the variation being evaluated of all of them
constexpr char ProgressText[] = N_("Variante: %d/%d");
constexpr char LineEnd[] = "\r\n";
constexpr std::uint8_t EscKey = 27;

// The level line and the error blocks stay German in every language: the variation text is
// read back, and its reader knows them by these words.
std::string LevelLine() {
    if (engine::SearchDepth < 30) {
        return "Suchtiefe: " + std::to_string(engine::SearchDepth);
    }
    return "Zeit pro Zug: " + std::to_string(engine::MoveTime / 100) + "s";
}

void ShowProgress(std::int32_t i, std::int32_t n) {
    screen::TextField(screen::InputField, platform::Format(platform::Tr(ProgressText), i, n),
                      screen::StylePlain);
}

// A file that failed: in the message row with the bell, and on standard error for makebook.
int Refuse(const char* name, const char* fault) {
    book::RefuseFile(name, fault);
    platform::ErrorWriteLine(name + std::string(platform::Tr(fault)));
    return 0;
}

// Appends whole lines to gesamt.txt or, when it cannot take them, nothing.
int AppendText(const std::string& lines) {
    if (platform::AppendToFile(book::VariationTextName, lines) == 1) {
        return 1;
    }
    const bool opened = platform::LastFileFault == platform::FileFault::FileOk;
    return Refuse(book::VariationTextName, opened ? book::NotWrittenText : book::NotOpenedText);
}

std::string ErrorBlock(std::int32_t i, int j, const std::string& line) {
    return LineEnd +
           ("### Fehler in Variante " + std::to_string(i) + " im Halbzug " + std::to_string(j)) +
           LineEnd + rules::LowerCaseText(line) + " 9999" + LineEnd + LineEnd;
}

// The half-move at which the line is refused, or 0 when all of its whole moves were played.
int PlayLine(const std::string& line) {
    const int wholeMoves = static_cast<int>(line.size() / 4);
    for (int j = 1; j <= wholeMoves; ++j) {
        if (record::PlayMoveText(line.substr(4 * static_cast<std::size_t>(j - 1), 4)) == 0) {
            return j;
        }
        rules::RootSide = rules::SideToMove;
    }
    return 0;
}

// The computer's score of the position reached, from white's view.
std::int16_t ThinkAndScore() {
    const rules::Side thinker = rules::SideToMove;
    record::Think();
    int value = thinker == rules::White ? engine::LastScore : -engine::LastScore;
    if (value == NotEvaluated) {
        value = NotEvaluated - 1;  // a stored 9999 would be evaluated again on every run
    }
    return static_cast<std::int16_t>(value);
}

// Evaluates record i (counted from 1) when it waits for it; 0 when a file failed. A think cut
// short by the end of the program is no score: the record keeps waiting.
int EvaluateRecord(std::FILE* fbk, std::int32_t i) {
    BookRecord record;
    if (book::ReadBookRecord(fbk, i - 1, record) == 0) {
        return Refuse(EvaluatedBookName, NotReadText);
    }
    if (record.LineValue != NotEvaluated) {
        return 1;
    }
    const LineEvaluation result = EvaluateLine(record.LineText);
    record::StartNewGame();
    screen::DrawAllPieces();
    return platform::EndRequested() ? 1 : StoreEvaluation({fbk}, i, record.LineText, result);
}

bool EscPressed() {
    if (!platform::KeyPressed()) {
        return false;
    }
    return platform::ReadKey() == EscKey;
}

}  // namespace

LineEvaluation EvaluateLine(const std::string& line) {
    engine::ClearSearchTables();
    rules::LastMoveStamp = platform::ClockNow();
    const int refused = PlayLine(line);
    if (refused > 0) {
        return {0, static_cast<std::int16_t>(refused)};
    }
    return {ThinkAndScore(), 0};
}

int StoreEvaluation(const EvaluationFiles& files, std::int32_t i, const std::string& line,
                    const LineEvaluation& result) {
    if (result.RefusedAt > 0) {
        devices::Beep(devices::BeepError);
        return AppendText(ErrorBlock(i, result.RefusedAt, line));
    }
    // The line first: a record that holds a value always has its line, even if the program is
    // killed between the two writes.
    const std::int64_t before = platform::FileLength(book::VariationTextName);
    if (AppendText(rules::LowerCaseText(line) + " " + std::to_string(result.Value) + LineEnd) ==
        0) {
        return 0;
    }
    if (book::WriteLineValue(files.Book, i - 1, result.Value) == 0) {
        platform::CutFile(book::VariationTextName, before);
        return Refuse(EvaluatedBookName, book::NotWrittenText);
    }
    return 1;
}

int BeginEvaluation(EvaluationFiles& files) {
    if (book::BookOpen) {
        book::CloseBook();
    }
    files.Book = platform::OpenUserFile(EvaluatedBookName, "r+b");
    if (files.Book == nullptr) {
        return Refuse(EvaluatedBookName, book::NotOpenedText);
    }
    if (AppendText(LineEnd + LevelLine() + LineEnd) == 0) {
        std::fclose(files.Book);
        return 0;
    }
    record::StartNewGame();
    screen::DrawAllPieces();
    screen::BookEnabled = false;
    return 1;
}

int EndEvaluation(EvaluationFiles& files) {
    const bool closed = std::fclose(files.Book) == 0;
    files.Book = nullptr;
    screen::DrawMenuItem(screen::BookItem);
    return closed ? 1 : Refuse(EvaluatedBookName, book::NotWrittenText);
}

int EvaluateBookFile() {
    EvaluationFiles files;
    if (BeginEvaluation(files) == 0) {
        return 0;
    }
    const std::int32_t n = book::CountBookRecords(files.Book);
    int complete = n >= 0 ? 1 : Refuse(EvaluatedBookName, NotReadText);
    for (std::int32_t i = 1; i <= n; ++i) {
        ShowProgress(i, n);
        if (EvaluateRecord(files.Book, i) == 0) {
            complete = 0;
            break;
        }
        if (platform::EndRequested() || EscPressed()) {
            break;
        }
    }
    return EndEvaluation(files) == 1 ? complete : 0;
}

}  // namespace shell
