#include "book/book_building.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "book_scratch.h"

namespace {

class BookBuilding : public BookScratch {
   protected:
    static std::string ReadFile(const char* name) {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::vector<book::BookRecord> ReadBook(const char* name) {
        std::vector<book::BookRecord> records;
        std::FILE* file = std::fopen(name, "rb");
        book::BookRecord record;
        for (std::int32_t n = 0; book::ReadBookRecord(file, n, record) == 1; ++n) {
            records.push_back(record);
        }
        std::fclose(file);
        return records;
    }
};

TEST_F(BookBuilding, AppendGameLineAfterANewGameWritesNoMoves) {
    book::AppendGameLine();
    book::AppendGameLine();
    EXPECT_EQ(" 9999\r\n 9999\r\n", ReadFile("gesamt.txt"));
}

TEST_F(BookBuilding, EvaluateBookFileWithoutTheBookDoesNothing) {
    book::EvaluateBookFile();
    EXPECT_FALSE(std::filesystem::exists("gesamt.txt"));
    EXPECT_TRUE(rules::BookEnabled);
}

TEST_F(BookBuilding, EvaluatedRecordsAreSkippedAndTheLevelIsNamed) {
    WriteBook({{"E2E4E7E5", 10}, {"D2D4", -5}}, "gesamt.fbk");
    rules::SearchDepth = 4;
    book::EvaluateBookFile();
    EXPECT_EQ("\r\nSuchtiefe: 4\r\n", ReadFile("gesamt.txt"));
    const auto records = ReadBook("gesamt.fbk");
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(10, records[0].LineValue);
    EXPECT_EQ(-5, records[1].LineValue);
    EXPECT_FALSE(rules::BookEnabled);

    rules::SearchDepth = 30;
    rules::MoveTime = 1599;
    book::EvaluateBookFile();
    EXPECT_EQ("\r\nSuchtiefe: 4\r\n\r\nZeit pro Zug: 15s\r\n", ReadFile("gesamt.txt"));
}

}  // namespace
