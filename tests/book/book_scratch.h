// A scratch directory as the current directory for one test, and book files written into it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "book/book.h"
#include "book/book_file.h"
#include "book/book_text.h"
#include "devices/sound.h"
#include "platform/headless/headless.h"
#include "platform/random.h"
#include "record/game_move.h"
#include "rules/game_state.h"
#include "shell/startup.h"
#include "tests/platform/scratch_directory.h"

// The base of the book tests. As the scratch directory is the current one, tests and book code can
// use plain file names such as "test.fbk".
class BookScratch : public ScratchDirectory {
   protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        platform::HeadlessReset();
        shell::SetSettingDefaults();
        // The sound and the book's name are set after SetSettingDefaults, which would otherwise
        // put back sound on and "tunier.fbk".
        devices::SoundOn = false;
        record::StartNewGame();
        book::BookFileName = "test.fbk";
        // A fixed seed, so that random choices repeat from run to run.
        platform::RandomSeed(1);
    }

    void TearDown() override {
        record::StartNewGame();
        // The former directory is current again before the base class finishes with the scratch
        // one.
        std::filesystem::current_path(previous_);
        ScratchDirectory::TearDown();
    }

    static void WriteBook(const std::vector<book::BookRecord>& records,
                          const std::string& name = "test.fbk") {
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_EQ(1, book::WriteBookFile(name, records));
    }

    // The game as the book sees it, without playing the moves.
    static void SetGame(const std::string& moves) {
        rules::GameMoveText = moves;
        // Four characters make a half-move: "E2E4E7E5" gives 2, an even count, so white is to
        // move. The board itself stays as it was.
        rules::HistoryIndex = static_cast<std::int16_t>(moves.size() / 4);
        rules::RootSide = rules::HistoryIndex % 2 == 0 ? rules::White : rules::Black;
    }

    static std::string ReadFile(const char* name) {
        // Binary, so that CR LF reaches the comparison unchanged. A file that does not exist reads
        // as an empty text.
        std::ifstream in(name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::vector<book::BookRecord> ReadBook(const char* name) {
        std::vector<book::BookRecord> records;
        std::FILE* file = std::fopen(name, "rb");
        book::BookRecord record;
        // Ends at the first index that gives no whole record. The named file must exist.
        for (std::int32_t n = 0; book::ReadBookRecord(file, n, record) == 1; ++n) {
            records.push_back(record);
        }
        std::fclose(file);
        return records;
    }

   private:
    std::filesystem::path previous_;
};
