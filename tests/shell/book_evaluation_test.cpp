#include "shell/book_evaluation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/level.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/surface.h"
#include "record/game_move.h"
#include "rules/move_entry.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "tests/book/book_scratch.h"
#include "tests/platform/full_disk.h"
#include "tests/screen/screen_test_support.h"

namespace {

using BookEvaluation = BookScratch;

// Without its book, or with a FIFO in place of a file, it says so with the bell and changes
// nothing; it never waits for a FIFO's other end.
TEST_F(BookEvaluation, EvaluateBookFileWithoutItsFilesSaysSo) {
    devices::SoundOn = true;
    shell::EvaluateBookFile();
    EXPECT_FALSE(std::filesystem::exists("gesamt.txt"));
    EXPECT_TRUE(screen::BookEnabled);
    EXPECT_EQ(
        "gesamt.fbk nicht ge\x94"
        "ffnet",
        screen_test::ReadField(screen::MessageField, 25));
    ASSERT_EQ(0, mkfifo("gesamt.fbk", 0600));
    shell::EvaluateBookFile();
    std::filesystem::remove("gesamt.fbk");
    WriteBook({{"E2E4", book::NotEvaluated}}, "gesamt.fbk");
    ASSERT_EQ(0, mkfifo("gesamt.txt", 0600));
    shell::EvaluateBookFile();
    EXPECT_EQ(
        "gesamt.txt nicht ge\x94"
        "ffnet",
        screen_test::ReadField(screen::MessageField, 25));
    EXPECT_EQ(3u, platform::ToneLog.size());
    EXPECT_EQ(book::NotEvaluated, ReadBook("gesamt.fbk")[0].LineValue);
}

TEST_F(BookEvaluation, EvaluatedRecordsAreSkippedAndTheLevelIsNamed) {
    WriteBook({{"E2E4E7E5", 10}, {"D2D4", -5}}, "gesamt.fbk");
    engine::SearchDepth = 4;
    shell::EvaluateBookFile();
    EXPECT_EQ("\r\nSuchtiefe: 4\r\n", ReadFile("gesamt.txt"));
    EXPECT_EQ("Variante: 2/2", screen_test::FieldText(screen::InputField, 13));
    const auto records = ReadBook("gesamt.fbk");
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(10, records[0].LineValue);
    EXPECT_EQ(-5, records[1].LineValue);
    EXPECT_FALSE(screen::BookEnabled);

    engine::SearchDepth = 30;
    engine::MoveTime = 1599;
    shell::EvaluateBookFile();
    EXPECT_EQ("\r\nSuchtiefe: 4\r\n\r\nZeit pro Zug: 15s\r\n", ReadFile("gesamt.txt"));
}

TEST_F(BookEvaluation, AVariationThatCannotBePlayedGetsAnErrorBlockAndKeeps9999) {
    WriteBook({{"E2E4", 7}, {"E2E5E7E5", 9999}}, "gesamt.fbk");
    engine::SearchDepth = 2;
    shell::EvaluateBookFile();
    EXPECT_EQ(
        "\r\nSuchtiefe: 2\r\n\r\n### Fehler in Variante 2 im Halbzug 1\r\ne2e5e7e5 9999\r\n\r\n",
        ReadFile("gesamt.txt"));
    EXPECT_EQ(9999, ReadBook("gesamt.fbk")[1].LineValue);
}

TEST_F(BookEvaluation, ScoresAreStoredFromWhitesViewAndReported) {
    // Black to move takes the queen on g4, white to move the queen on g5.
    WriteBook({{"", 9999}, {"E2E4D7D5D1G4", 9999}, {"E2E4E7E5D2D4D8G5C1", 9999}}, "gesamt.fbk");
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = 3;
    shell::EvaluateBookFile();
    const auto records = ReadBook("gesamt.fbk");
    ASSERT_EQ(3u, records.size());
    EXPECT_LT(std::abs(records[0].LineValue), 100);
    EXPECT_LT(records[1].LineValue, -500);
    EXPECT_GT(records[2].LineValue, 500);  // the incomplete last move is not played

    std::istringstream text(ReadFile("gesamt.txt"));
    std::string line;
    std::getline(text, line);
    std::getline(text, line);
    EXPECT_EQ("Suchtiefe: 3\r", line);
    std::getline(text, line);
    EXPECT_EQ(" " + std::to_string(records[0].LineValue) + "\r", line);
    std::getline(text, line);
    EXPECT_EQ("e2e4d7d5d1g4 " + std::to_string(records[1].LineValue) + "\r", line);
    EXPECT_EQ(0, rules::HistoryIndex);  // a new game at the end
    EXPECT_FALSE(screen::BookEnabled);
}

TEST_F(BookEvaluation, EscStopsTheRunAfterTheCurrentRecord) {
    WriteBook({{"E2E4", 9999}, {"D2D4", 9999}}, "gesamt.fbk");
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = 2;
    platform::QueueKeys("\x1b");
    shell::EvaluateBookFile();
    const auto records = ReadBook("gesamt.fbk");
    EXPECT_NE(9999, records[0].LineValue);
    EXPECT_EQ(9999, records[1].LineValue);

    shell::EvaluateBookFile();  // a second run takes up the rest
    EXPECT_NE(9999, ReadBook("gesamt.fbk")[1].LineValue);
}

// A square's interior shows no piece: one colour throughout.
bool PlainSquare(rules::Square s) {
    int x = 0;
    int y = 0;
    screen::SquareCorner(s, x, y);
    const int last = screen::InteriorSize - 1;
    return screen_test::AllColour(x, y, x + last, y + last, platform::GetPixel(x, y));
}

// A run starts with a new game on the board, not under the old game's pieces, and the book's
// menu item follows the book being switched off.
TEST_F(BookEvaluation, TheBoardAndTheBookItemShowTheRun) {
    WriteBook({{"D2D4", 12}}, "gesamt.fbk");
    ASSERT_EQ(1, screen::LoadPieceImages());
    screen::RedrawScreen();
    ASSERT_EQ(1, record::PlayMoveText("E2E4"));
    ASSERT_TRUE(PlainSquare(35));
    shell::EvaluateBookFile();
    EXPECT_TRUE(PlainSquare(55));   // e4
    EXPECT_FALSE(PlainSquare(35));  // e2
    EXPECT_EQ("Buch an", screen_test::FieldText(screen::BookOnLine, 7, 1));
}

// The score of a variation depends on it alone, so workers that take the records in any order
// leave both files byte for byte as the serial run does, a second run included (it takes up
// the refused line again).
TEST_F(BookEvaluation, WorkersWriteTheSameFilesAsTheSerialRun) {
    const std::vector<book::BookRecord> records = {
        {"E2E4E7E5G1F3", 9999}, {"D2D4", 12},       {"E2E5", 9999},        {"C2C4E7E5", 9999},
        {"G1F3D7D5G2G3", 9999}, {"E2E4C7C5", 9999}, {"D2D4G8F6C2C4", 9999}};
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = 3;
    WriteBook(records, "gesamt.fbk");
    shell::EvaluateBookFile();
    shell::EvaluateBookFile();
    const std::string serialBook = ReadFile("gesamt.fbk");
    const std::string serialText = ReadFile("gesamt.txt");

    std::filesystem::remove("gesamt.txt");
    WriteBook(records, "gesamt.fbk");
    EXPECT_EQ(1, shell::EvaluateBookFileInWorkers(3));
    EXPECT_EQ(1, shell::EvaluateBookFileInWorkers(3));
    EXPECT_EQ(serialBook, ReadFile("gesamt.fbk"));
    EXPECT_EQ(serialText, ReadFile("gesamt.txt"));
}

// Stopped by a signal while the first record is still thought about, the workers' finished
// results behind it are stored all the same, in file order; the first record keeps waiting.
TEST_F(BookEvaluation, WorkersStoppedBySignalKeepTheResultsBehindAGap) {
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = 9;  // seconds for the first record; the others are refused at once
    for (const int signal : {SIGTERM, SIGINT}) {
        WriteBook({{"E2E4E7E5G1F3B8C6", 9999},
                   {"E2E5", 9999},
                   {"D2D4", 3},
                   {"H2H4A7A6H4H6", 9999},
                   {"G1G3", 9999}},
                  "gesamt.fbk");
        std::filesystem::remove("gesamt.txt");
        const pid_t signaller = fork();
        if (signaller == 0) {
            usleep(300000);
            kill(getppid(), signal);
            _exit(0);
        }
        EXPECT_EQ(0, shell::EvaluateBookFileInWorkers(3)) << signal;
        waitpid(signaller, nullptr, 0);
        EXPECT_EQ(
            "\r\nSuchtiefe: 9\r\n"
            "\r\n### Fehler in Variante 2 im Halbzug 1\r\ne2e5 9999\r\n\r\n"
            "\r\n### Fehler in Variante 4 im Halbzug 3\r\nh2h4a7a6h4h6 9999\r\n\r\n"
            "\r\n### Fehler in Variante 5 im Halbzug 1\r\ng1g3 9999\r\n\r\n",
            ReadFile("gesamt.txt"))
            << signal;
        EXPECT_EQ(book::NotEvaluated, ReadBook("gesamt.fbk")[0].LineValue) << signal;
    }
}

// The program asked to end (the window closed, a termination signal) cuts the think short:
// that is no score, so the record keeps waiting and the run stops with a new game.
TEST_F(BookEvaluation, TheEndOfTheProgramStopsTheRunWithoutAScore) {
    WriteBook({{"E2E4E7E5", 9999}, {"D2D4D7D5C2C4", 9999}}, "gesamt.fbk");
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = 6;
    platform::RequestEnd();
    EXPECT_EQ(1, shell::EvaluateBookFile());
    platform::ClearEndRequest();
    for (const book::BookRecord& r : ReadBook("gesamt.fbk")) {
        EXPECT_EQ(book::NotEvaluated, r.LineValue) << r.LineText;
    }
    EXPECT_EQ("\r\nSuchtiefe: 6\r\n", ReadFile("gesamt.txt"));
    EXPECT_EQ(0, rules::HistoryIndex);
}

// On a full disk a record's value and its line are stored together or not at all, the run
// ends saying so, gesamt.txt keeps whole lines, and a second run takes up every record left.
TEST_F(BookEvaluation, AFullDiskStoresEachValueWithItsLineOrNeither) {
    const std::vector<book::BookRecord> records = {
        {"E2E4E7E5G1F3", 9999}, {"D2D4", 12},           {"C2C4E7E5", 9999},
        {"G1F3D7D5G2G3", 9999}, {"E2E4C7C5", 9999},     {"D2D4G8F6C2C4", 9999},
        {"B1C3", 9999},         {"E2E4E7E6D2D4", 9999}, {"H2H4A7A5", 9999}};
    std::string old;  // earlier runs, longer than the book so that only the text fills the disk
    for (int k = 0; k < 200; ++k) {
        old += "e2e4e7e5 " + std::to_string(k) + "\r\n";
    }
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = 2;
    for (const int workers : {1, 3}) {
        WriteBook(records, "gesamt.fbk");
        std::ofstream("gesamt.txt", std::ios::binary) << old;
        testing::internal::CaptureStderr();  // into a small file that the limit leaves alone
        {
            const FullDisk disk(old.size() + 50);  // the level line and about two results
            EXPECT_EQ(0, workers == 1 ? shell::EvaluateBookFile()
                                      : shell::EvaluateBookFileInWorkers(workers));
        }
        EXPECT_EQ("gesamt.txt nicht geschrieben\n", testing::internal::GetCapturedStderr());
        EXPECT_EQ("gesamt.txt nicht geschrieben", screen_test::ReadField(screen::MessageField, 28));
        EXPECT_EQ(0, rules::HistoryIndex) << workers;  // the board holds a new game
        const std::string text = ReadFile("gesamt.txt");
        ASSERT_EQ(old, text.substr(0, old.size())) << workers;
        EXPECT_EQ("\r\n", text.substr(text.size() - 2)) << workers;
        std::istringstream in(text);
        std::vector<book::BookRecord> read;
        std::vector<std::string> errors;
        EXPECT_EQ(1, book::ReadVariationText(in, read, errors)) << workers << errors[0];
        const std::string added = text.substr(old.size());
        int evaluated = 0;
        for (const book::BookRecord& r : ReadBook("gesamt.fbk")) {
            const std::string line =
                rules::LowerCaseText(r.LineText) + " " + std::to_string(r.LineValue) + "\r\n";
            if (r.LineValue != book::NotEvaluated && r.LineText != "D2D4") {
                ++evaluated;
                EXPECT_NE(std::string::npos, added.find(line)) << workers << " " << line;
            }
        }
        EXPECT_GE(evaluated, 1) << workers;
        EXPECT_LT(evaluated, 7) << workers;

        EXPECT_EQ(1, workers == 1 ? shell::EvaluateBookFile()
                                  : shell::EvaluateBookFileInWorkers(workers));
        const std::string all = ReadFile("gesamt.txt").substr(old.size());
        for (const book::BookRecord& r : ReadBook("gesamt.fbk")) {
            ASSERT_NE(book::NotEvaluated, r.LineValue) << workers << " " << r.LineText;
            if (r.LineText != "D2D4") {
                EXPECT_NE(std::string::npos, all.find(rules::LowerCaseText(r.LineText) + " " +
                                                      std::to_string(r.LineValue) + "\r\n"))
                    << workers << " " << r.LineText;
            }
        }
    }
}

}  // namespace
