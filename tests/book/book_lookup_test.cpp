/*
 * Checks how NextBookMove picks a move from a book file. With no moves played it starts at a
 * random record and takes a line that favours the mover; later it looks for the best line that
 * goes on from the game, and then follows that line while the game agrees with it. SetGame sets
 * the game's text without playing moves, and CurrentBookLine and CurrentLineNumber show which
 * record was taken.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "book/book.h"
#include "book_scratch.h"
#include "record/game_move.h"
#include "record/think.h"

namespace {

class BookLookup : public BookScratch {};

const std::string E4 = "E2E4";
const std::string E4E5 = "E2E4E7E5";

TEST_F(BookLookup, RandomStartTakesOnlyLinesFavouringTheMoverAndWraps) {
    // White finds only the third record, black only the first: every start leads there.
    WriteBook({{"D2D4D7D5", -10}, {"C2C4E7E5", 0}, {"E2E4C7C5", 20}});
    // Different seeds vary the record where the search starts. White wants a value above 0 and
    // black one below 0, so the 0 of the second record suits neither side.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        platform::RandomSeed(seed);
        SetGame("");
        EXPECT_EQ("E2E4", book::NextBookMove());
        EXPECT_EQ("E2E4C7C5", book::CurrentBookLine);
        // Line numbers count from 1, while ReadBookRecord counts from 0.
        EXPECT_EQ(3, book::CurrentLineNumber);
        record::StartNewGame();

        rules::RootSide = rules::Black;  // the computer has the first move as black
        EXPECT_EQ("D2D4", book::NextBookMove());
        EXPECT_EQ(1, book::CurrentLineNumber);
        record::StartNewGame();
    }
}

TEST_F(BookLookup, BooksWithoutAWantedLineGiveNoMove) {
    struct Case {
        const char* name;
        std::vector<book::BookRecord> records;
        std::string game;
    };
    // The search must end although it wraps round: in an empty book, in one whose values 0 and -3
    // give white nothing, and in one where no line begins with D2D4.
    const Case cases[] = {
        {"no records", {}, ""},
        {"no record for white", {{E4E5, 0}, {"D2D4D7D5", -3}}, ""},
        {"no line goes on from the game", {{E4E5, 5}}, "D2D4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBook(c.records);
        SetGame(c.game);
        EXPECT_EQ("", book::NextBookMove());
        EXPECT_EQ("", book::CurrentBookLine);
        record::StartNewGame();
    }
}

TEST_F(BookLookup, AMissingBookGivesNoMoveAndStaysClosed) {
    book::BookFileName = "none.fbk";
    EXPECT_EQ("", book::NextBookMove());
    EXPECT_FALSE(book::BookOpen);
}

TEST_F(BookLookup, FindBookLineTakesTheBestLineForTheMover) {
    struct Case {
        const char* name;
        std::vector<book::BookRecord> records;
        std::string game;
        std::string line;
    };
    // Matching records are taken as one block. G1F3D7D5 is longer than the game and differs from
    // it, so it ends the block, and the -80 behind it is not seen. A2A3 is only as long as the
    // game, so it is passed over and the -80 is found. 9999 needs no special case to be white's
    // best, being simply the highest number.
    const Case cases[] = {
        {"white takes the highest",
         {{"E2E4E7E5B1C3", 10}, {"E2E4E7E5G1F3", 30}, {"E2E4E7E5F2F4", 20}},
         E4E5,
         "E2E4E7E5G1F3"},
        {"black takes the lowest", {{"E2E4C7C5", 10}, {E4E5, -20}, {"E2E4E7E6", 5}}, E4, E4E5},
        {"not evaluated is best for white",
         {{"E2E4E7E5B1C3", 50}, {"E2E4E7E5G1F3", 9999}},
         E4E5,
         "E2E4E7E5G1F3"},
        {"a line as long as the game never matches", {{E4, -90}, {E4E5, 5}}, E4, E4E5},
        {"the search stops after the block",
         {{"C2C4E7E5", 1}, {"E2E4C7C5", 10}, {"G1F3D7D5", 1}, {E4E5, -80}},
         E4,
         "E2E4C7C5"},
        {"a short record does not stop it", {{"E2E4C7C5", 10}, {"A2A3", 1}, {E4E5, -80}}, E4, E4E5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBook(c.records);
        SetGame(c.game);
        // The move is the four characters after the game: with E2E4E7E5 played, the line
        // E2E4E7E5G1F3 gives G1F3.
        const std::string expected = c.line.substr(c.game.size(), 4);
        EXPECT_EQ(expected, book::NextBookMove());
        EXPECT_EQ(c.line, book::CurrentBookLine);
        record::StartNewGame();
    }
}

TEST_F(BookLookup, TheCurrentLineIsFollowedToItsLastMove) {
    WriteBook({{"E2E4E7E5G1F3", 20}});
    SetGame(E4);
    EXPECT_EQ("E7E5", book::NextBookMove());
    EXPECT_EQ(1, book::CurrentLineNumber);
    SetGame(E4E5);
    EXPECT_EQ("G1F3", book::NextBookMove());
    SetGame("E2E4E7E5G1F3");
    EXPECT_EQ("", book::NextBookMove());  // the game is the whole line
}

TEST_F(BookLookup, AReadFailureOfTheOpenBookGivesNoMove) {
    WriteBook({{"E2E4E7E5", 10}, {"D2D4D7D5", 10}});
    // No record begins with C2C4, so this lookup opens the book but leaves no current line to
    // follow; the next one has to read the file again.
    SetGame("C2C4");
    EXPECT_EQ("", book::NextBookMove());
    ASSERT_TRUE(book::BookOpen);
    // 100 bytes are less than one record, so not even the first can be read whole.
    std::filesystem::resize_file("test.fbk", 100);  // the records vanish under the open file
    SetGame(E4);
    EXPECT_EQ("", book::NextBookMove());
    EXPECT_EQ("", book::CurrentBookLine);
    record::StartNewGame();
    EXPECT_FALSE(book::BookOpen);
}

TEST_F(BookLookup, RandomBytesNeverStopTheLookupOrTheBookStep) {
    // The standard fixes the output of mt19937 for a given seed, so each run tests the same files.
    // Sizes go from 0 to 2999 bytes, which gives empty files, broken last records and up to 11
    // whole ones.
    std::mt19937 bytes(4711);
    for (int file = 0; file < 40; ++file) {
        SCOPED_TRACE(file);
        std::ofstream junk("test.fbk", std::ios::binary | std::ios::trunc);
        const int size = static_cast<int>(bytes() % 3000);
        for (int k = 0; k < size; ++k) {
            // Mostly square letters and digits, so that some records begin like a game.
            const char squares[] = "ABCDEFGH12345678";
            junk.put(bytes() % 4 == 0 ? static_cast<char>(bytes()) : squares[bytes() % 16]);
        }
        junk.close();
        for (const std::string& game : {std::string(), E4, E4E5}) {
            SetGame(game);
            EXPECT_LE(book::NextBookMove().size(), 4u);
            record::StartNewGame();
        }
        // Plays on from the start position until no book move can be played; the book must be
        // closed by then, whether the line ended or a move was refused.
        while (record::PlayBookMove() == 1) {
            rules::RootSide = rules::SideToMove;
        }
        EXPECT_FALSE(book::BookOpen);
        record::StartNewGame();
    }
}

TEST_F(BookLookup, EqualValuesTakeTheFirstSixTimesInTen) {
    WriteBook({{"E2E4E7E5B1C3", 10}, {"E2E4E7E5G1F3", 10}});
    int first = 0;
    for (int game = 0; game < 1000; ++game) {
        SetGame(E4E5);
        book::NextBookMove();
        first += book::CurrentLineNumber == 1 ? 1 : 0;
        record::StartNewGame();
    }
    // About 600 of 1000 are expected. The standard deviation is the root of 1000 * 0.6 * 0.4,
    // about 15, so a margin of 50 is more than three of them.
    EXPECT_NEAR(600, first, 50);
}

}  // namespace
