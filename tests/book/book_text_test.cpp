/*
 * Checks how the text form of a book becomes records. ParseVariationLine judges the form of a
 * single line; ReadVariationText goes through a whole text, skips what is no variation, checks
 * that the moves are legal, collects an error for each bad line, and merges and sorts the rest.
 */
#include "book/book_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(BookText, VariationLinesAreMovesABlankAndAWholeNumber) {
    struct Case {
        const char* line;
        int parsed;
        const char* lineText;
        std::int16_t value;
    };
    // Moves must be in lower case, on squares of the board and followed by exactly one blank. A CR
    // at the end is allowed. 40000 is refused because the value is a signed 16-bit number, at most
    // 32767. The line " 9999" is valid: a game without moves.
    const Case cases[] = {
        {"e2e4e7e5 25", 1, "E2E4E7E5", 25},
        {"e2e4 -30\r", 1, "E2E4", -30},
        {" 9999", 1, "", 9999},
        {"e2e4e7e5", 0, "", 0},
        {"E2E4 10", 0, "", 0},
        {"e2e 10", 0, "", 0},
        {"e2e9 10", 0, "", 0},
        {"e2e4  10", 0, "", 0},
        {"e2e4 1x", 0, "", 0},
        {"e2e4 40000", 0, "", 0},
        {"e2e4 -", 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        book::BookRecord record{"", 0};
        ASSERT_EQ(c.parsed, book::ParseVariationLine(c.line, record));
        // After a refusal the record's contents are not checked, so callers should not count on
        // them.
        if (c.parsed == 1) {
            EXPECT_EQ(c.lineText, record.LineText);
            EXPECT_EQ(c.value, record.LineValue);
        }
    }
}

TEST(BookText, ALineLongerThan63HalfMovesIsRefused) {
    std::string moves;
    for (int k = 0; k < 32; ++k) {
        // Two half-moves each time, 64 in all or 256 characters, one more than a record's text
        // field holds. Without the first move 63 are left, 252 characters. The knight moves twice
        // in a row for different sides, which passes because only the form is judged here.
        moves += "g1f3f3g1";
    }
    book::BookRecord record;
    EXPECT_EQ(0, book::ParseVariationLine(moves + " 0", record));
    EXPECT_EQ(1, book::ParseVariationLine(moves.substr(4) + " 0", record));
}

TEST(BookText, LevelLinesEmptyLinesAndErrorBlocksAreSkipped) {
    EXPECT_TRUE(book::IsLevelOrEmptyLine("\r"));
    EXPECT_TRUE(book::IsLevelOrEmptyLine("Suchtiefe: 5\r"));
    EXPECT_TRUE(book::IsLevelOrEmptyLine("Zeit pro Zug: 15s"));
    EXPECT_FALSE(book::IsLevelOrEmptyLine(" 9999"));
    EXPECT_TRUE(book::IsErrorLine("### Fehler in Variante 3 im Halbzug 2\r"));

    std::istringstream text(
        "\r\nSuchtiefe: 4\r\n\r\n### Fehler in Variante 1 im Halbzug 1\r\n"
        "e2e5 9999\r\n\r\n");
    std::vector<book::BookRecord> records;
    std::vector<std::string> errors;
    EXPECT_EQ(1, book::ReadVariationText(text, records, errors));
    EXPECT_TRUE(records.empty());
}

TEST(BookText, BadLinesAreRefusedWithTheirLineNumbers) {
    std::istringstream text("\ne2e5 10\nrubbish\ne2e4e7e4 0\n");
    std::vector<book::BookRecord> records;
    std::vector<std::string> errors;
    EXPECT_EQ(0, book::ReadVariationText(text, records, errors));
    ASSERT_EQ(3u, errors.size());
    EXPECT_EQ("line 2: illegal move e2e5 at half-move 1", errors[0]);
    EXPECT_EQ("line 3: not a variation line: rubbish", errors[1]);
    EXPECT_EQ("line 4: illegal move e7e4 at half-move 2", errors[2]);
}

TEST(BookText, DuplicatesAreMergedAndTheRecordsSorted) {
    // Five lines become three records. The evaluated value replaces 9999 whichever comes first: 10
    // stands before it for e2e4e7e5, -3 after it for d2d4d7d5. A line sorts before the longer ones
    // that begin with it.
    std::istringstream text(
        "e2e4e7e5 10\r\nd2d4d7d5 9999\r\ne2e4e7e5 9999\r\ne2e4 5\r\n"
        "d2d4d7d5 -3\r\n");
    std::vector<book::BookRecord> records;
    std::vector<std::string> errors;
    ASSERT_EQ(1, book::ReadVariationText(text, records, errors));
    ASSERT_EQ(3u, records.size());
    EXPECT_EQ("D2D4D7D5", records[0].LineText);
    EXPECT_EQ(-3, records[0].LineValue);  // the evaluated value wins
    EXPECT_EQ("E2E4", records[1].LineText);
    EXPECT_EQ("E2E4E7E5", records[2].LineText);
    EXPECT_EQ(10, records[2].LineValue);
}

TEST(BookText, AMoveWrittenBackwardsIsRefused) {
    // The squares are valid, but e4 is empty at the start, so only the legality check can refuse
    // this.
    std::istringstream text("e4e2 0\n");
    std::vector<book::BookRecord> records;
    std::vector<std::string> errors;
    EXPECT_EQ(0, book::ReadVariationText(text, records, errors));
    ASSERT_EQ(1u, errors.size());
    EXPECT_EQ("line 1: illegal move e4e2 at half-move 1", errors[0]);
}

}  // namespace
