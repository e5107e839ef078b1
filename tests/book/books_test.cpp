/*
 * Checks the three installed book files rather than books written by a test. One test reads each
 * record and holds it to the rules the lookup depends on; the other lets the program play games
 * from each book and compares them with the line it followed.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "book/book.h"
#include "book/book_file.h"
#include "book/book_text.h"
#include "book_scratch.h"
#include "engine/level.h"
#include "engine/think.h"
#include "platform/backend.h"
#include "record/game_move.h"
#include "record/think.h"
#include "rules/move_entry.h"

namespace {

// What a book must at least offer: a minimum of records, and the bounds for the length of each
// line.
struct BookFacts {
    const char* name;
    std::size_t minimumLines;
    std::size_t shortest;  // half-moves
    std::size_t longest;
};

const BookFacts Books[] = {
    {"tunier.fbk", 400, 10, 20},
    {"blitz.fbk", 150, 8, 24},
    {"standard.fbk", 200, 8, 24},
};

std::vector<book::BookRecord> ReadInstalledBook(const char* name, long& size) {
    std::vector<book::BookRecord> records;
    // Looks in the program's data directory, as the current directory is the scratch one.
    std::FILE* file = std::fopen(platform::DataPath(name).c_str(), "rb");
    if (file == nullptr) {
        // Reports the failure and returns no records, leaving the caller's size as it was.
        ADD_FAILURE() << name << " not found";
        return records;
    }
    std::fseek(file, 0, SEEK_END);
    size = std::ftell(file);
    book::BookRecord record;
    for (std::int32_t n = 0; book::ReadBookRecord(file, n, record) == 1; ++n) {
        records.push_back(record);
    }
    std::fclose(file);
    return records;
}

class OurBooks : public BookScratch {};

TEST_F(OurBooks, AreSortedLegalEvaluatedRecordsOfBothSigns) {
    for (const BookFacts& facts : Books) {
        SCOPED_TRACE(facts.name);
        long size = -1;
        const auto records = ReadInstalledBook(facts.name, size);
        EXPECT_EQ(0, size % book::BookRecordSize);
        EXPECT_GE(records.size(), facts.minimumLines);
        int positive = 0;
        int negative = 0;
        for (std::size_t n = 0; n < records.size(); ++n) {
            const book::BookRecord& r = records[n];
            SCOPED_TRACE(rules::LowerCaseText(r.LineText));
            if (n > 0) {
                // Strictly less also rules out duplicates. The order is vital to the lookup, which
                // stops at the end of the first matching block and would miss lines that lie
                // elsewhere.
                EXPECT_LT(records[n - 1].LineText, r.LineText);  // common beginnings lie together
            }
            EXPECT_EQ(0, book::RefusedHalfMove(r.LineText));
            EXPECT_GE(r.LineText.size() / 4, facts.shortest);
            EXPECT_LE(r.LineText.size() / 4, facts.longest);
            EXPECT_NE(book::NotEvaluated, r.LineValue);
            positive += r.LineValue > 0 ? 1 : 0;
            negative += r.LineValue < 0 ? 1 : 0;
        }
        // White opens only from lines above 0 and black only from lines below 0, so a book with
        // one sign would leave a side without a first move.
        EXPECT_GT(positive, 0);
        EXPECT_GT(negative, 0);
    }
}

// The computer plays both sides from the book, after a first move of its own or of the user's.
TEST_F(OurBooks, GamesFollowTheirLineToTheEndWithoutABookError) {
    const char* firstMoves[] = {"", "E2E4", "D2D4", "C2C4", "G1F3"};
    for (const BookFacts& facts : Books) {
        for (std::uint32_t game = 0; game < 20; ++game) {
            SCOPED_TRACE(std::string(facts.name) + " game " + std::to_string(game));
            record::StartNewGame();
            book::BookFileName = facts.name;
            engine::LevelMode = engine::LevelFixedDepth;
            // The move after the book comes from a real search; depth 1 keeps it short.
            engine::SearchDepth = 1;
            platform::RandomSeed(game + 7);
            // Each of the five beginnings is played four times per book, with seeds from 7 to 26;
            // the empty one lets the computer open.
            const std::string first = firstMoves[game % 5];
            if (!first.empty()) {
                ASSERT_EQ(1, record::PlayMoveText(first));
            }
            while (!book::OutOfBook && !rules::GameOver) {
                record::Think();
            }
            // Every think but the last played the book's move; the last one searched.
            const int bookMoves = rules::HistoryIndex - 1 - (first.empty() ? 0 : 1);
            // After 12 half-moves with the user's first move among them, 12 - 1 - 1 = 10 came from
            // the book. The shortest line allowed has 8, so 7 would remain after the user's move.
            EXPECT_GE(bookMoves, 6);
            // The last four characters are the searched move. Without them the game must equal the
            // whole line, so the book was not left early.
            EXPECT_EQ(book::CurrentBookLine,
                      rules::GameMoveText.substr(0, rules::GameMoveText.size() - 4));
        }
    }
}

}  // namespace
