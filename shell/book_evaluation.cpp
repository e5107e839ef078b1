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
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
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
using book::WriteTextLine;

constexpr char EvaluatedBookName[] = "gesamt.fbk";
constexpr std::uint8_t EscKey = 27;

std::string LevelLine() {
    if (engine::SearchDepth < 30) {
        return "Suchtiefe: " + std::to_string(engine::SearchDepth);
    }
    return "Zeit pro Zug: " + std::to_string(engine::MoveTime / 100) + "s";
}

void ShowProgress(std::int32_t i, std::int32_t n) {
    const std::string text = "Variante: " + std::to_string(i) + "/" + std::to_string(n);
    screen::TextField(screen::InputField, text, screen::StylePlain);
}

void WriteErrorBlock(std::FILE* text, std::int32_t i, int j, const std::string& line) {
    WriteTextLine(text, "");
    WriteTextLine(
        text, "### Fehler in Variante " + std::to_string(i) + " im Halbzug " + std::to_string(j));
    WriteTextLine(text, rules::LowerCaseText(line) + " 9999");
    WriteTextLine(text, "");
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

// Evaluates record i (counted from 1) when it waits for it; 0 when the file cannot be read.
int EvaluateRecord(std::FILE* fbk, std::FILE* text, std::int32_t i) {
    BookRecord record;
    if (book::ReadBookRecord(fbk, i - 1, record) == 0) {
        return 0;
    }
    if (record.LineValue != NotEvaluated) {
        return 1;
    }
    const LineEvaluation result = EvaluateLine(record.LineText);
    if (StoreEvaluation({fbk, text}, i, record.LineText, result) == 0) {
        return 0;
    }
    record::StartNewGame();
    screen::DrawAllPieces();
    return 1;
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
        WriteErrorBlock(files.Text, i, result.RefusedAt, line);
    } else {
        if (book::WriteLineValue(files.Book, i - 1, result.Value) == 0) {
            return 0;
        }
        WriteTextLine(files.Text, rules::LowerCaseText(line) + " " + std::to_string(result.Value));
    }
    return std::fflush(files.Text) == 0 ? 1 : 0;
}

int BeginEvaluation(EvaluationFiles& files) {
    if (book::BookOpen) {
        book::CloseBook();
    }
    files.Book = platform::OpenUserFile(EvaluatedBookName, "r+b");
    if (files.Book == nullptr) {
        book::RefuseFile(EvaluatedBookName, book::NotOpenedText);
        return 0;
    }
    files.Text = platform::OpenUserFile(book::VariationTextName, "ab");
    if (files.Text == nullptr) {
        std::fclose(files.Book);
        book::RefuseFile(book::VariationTextName, book::NotOpenedText);
        return 0;
    }
    record::StartNewGame();
    screen::DrawAllPieces();
    screen::BookEnabled = false;
    WriteTextLine(files.Text, "");
    WriteTextLine(files.Text, LevelLine());
    return 1;
}

void EvaluateBookFile() {
    EvaluationFiles files;
    if (BeginEvaluation(files) == 0) {
        return;
    }
    const std::int32_t n = book::CountBookRecords(files.Book);
    for (std::int32_t i = 1; i <= n; ++i) {
        ShowProgress(i, n);
        if (EvaluateRecord(files.Book, files.Text, i) == 0 || EscPressed()) {
            break;
        }
    }
    std::fclose(files.Book);
    std::fclose(files.Text);
    screen::DrawMenuItem(screen::BookItem);
}

}  // namespace shell
