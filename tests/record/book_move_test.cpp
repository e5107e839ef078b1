/*
 * Checks how the opening book takes part in a game: its moves are played and shown, a finished
 * line or a bad file hands over to the search, and the player can choose another book file. The
 * tests write a small book, bring the game to a position and call PlayBookMove, Think or
 * ChooseBook, then read the screen fields and the game's globals. BookOpen and OutOfBook carry the
 * book's state from one call to the next, until StartNewGame puts the game in book again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "book/book.h"
#include "devices/sound.h"
#include "engine/level.h"
#include "engine/think.h"
#include "platform/headless/headless.h"
#include "record/game_move.h"
#include "record/think.h"
#include "rules/move_entry.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "screen/panels.h"
#include "shell/dispatch.h"
#include "tests/book/book_scratch.h"
#include "tests/screen/screen_test_support.h"

namespace {

class BookStep : public BookScratch {
   protected:
    // Takes four characters a move, so "E2E4E7E5" is two half-moves. RootSide is moved on after
    // each, so that the book is next asked for the side to move. A failed assertion here leaves
    // only this helper, not the test that called it.
    static void Play(const std::string& moves) {
        for (std::size_t k = 0; k < moves.size(); k += 4) {
            ASSERT_EQ(1, record::PlayMoveText(moves.substr(k, 4)));
            rules::RootSide = rules::SideToMove;
        }
    }

    // Counts the entries of 0 Hz as one bell each. The log grows until it is cleared, so a test
    // with several cases has to clear it before each.
    static int Bells() {
        int bells = 0;
        for (const auto& tone : platform::ToneLog) {
            bells += tone.Hertz == 0 ? 1 : 0;
        }
        return bells;
    }
};

TEST_F(BookStep, ABookMoveIsPlayedAndTheLineShownAsItGoesOn) {
    WriteBook({{"E2E4E7E5G1F3B8C6", 20}});
    screen::InfoOn = true;
    EXPECT_EQ(1, record::PlayBookMove());
    EXPECT_EQ("E2E4", rules::GameMoveText);
    // The literal is split because the two letters f after \x94 would be read as further hex
    // digits.
    EXPECT_EQ(
        "Er\x94"
        "ffnungsbuch",
        screen_test::FieldText(screen::SearchStateField, 14));
    EXPECT_EQ("e7e5 g1f3 b8c6", screen_test::FieldText(screen::BestLineField, 14));
    // The book's value of 20 is shown in hundredths.
    EXPECT_EQ(" 0.20", screen_test::FieldText(screen::EvaluationField, 5));
}

TEST_F(BookStep, TheLastMoveOfALineIsPlayedThenTheComputerSearches) {
    WriteBook({{"E2E4E7E5G1F3B8C6", 20}});
    screen::InfoOn = true;
    Play("E2E4E7E5G1F3");
    EXPECT_EQ(1, record::PlayBookMove());
    EXPECT_EQ("E2E4E7E5G1F3B8C6", rules::GameMoveText);
    EXPECT_EQ(std::string(14, ' '), screen_test::FieldText(screen::SearchStateField,
                                                           14));  // no "Eröffnungsbuch" after it
    EXPECT_EQ(std::string(20, ' '), screen_test::FieldText(screen::BestLineField, 20));

    // PlayBookMove made the last move, not Play, so RootSide is brought up to date by hand.
    rules::RootSide = rules::SideToMove;
    EXPECT_EQ(0, record::PlayBookMove());  // the game is the whole line
    EXPECT_TRUE(book::OutOfBook);
    EXPECT_FALSE(book::BookOpen);
    EXPECT_EQ(0, record::PlayBookMove());
}

TEST_F(BookStep, ARefusedBookMoveIsReportedAndClosesTheBook) {
    // E7E4 would take a pawn three ranks forward, which the rules of chess forbid, so the book's
    // answer to E2E4 is refused.
    WriteBook({{"E2E4E7E4", -10}});
    Play("E2E4");
    EXPECT_EQ(0, record::PlayBookMove());
    EXPECT_EQ("Buchfehler [E7E4] V:1 Z:2", screen_test::FieldText(screen::BookErrorField, 25));
    EXPECT_EQ("E2E4", rules::GameMoveText);
    EXPECT_TRUE(book::OutOfBook);
    EXPECT_FALSE(book::BookOpen);
}

// The error text stays readable through the computer's move that follows it; the next move puts
// the opening line back, with no trace of the text.
TEST_F(BookStep, TheBookErrorStaysUntilTheMoveAfterTheComputers) {
    WriteBook({{"E2E4E7E4", -10}});
    Play("E2E4");
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = 1;
    record::Think();
    // Two half-moves: E2E4 and the reply the search found after the book had failed.
    ASSERT_EQ(2, rules::HistoryIndex);
    EXPECT_EQ("Buchfehler [E7E4] V:1 Z:2", screen_test::FieldText(screen::BookErrorField, 25));

    // No first reply by Black can prevent G1F3, so the test need not know which move the computer
    // chose.
    Play("G1F3");
    const std::string moves = rules::LowerCaseText(rules::GameMoveText);
    std::string line = moves.substr(0, 4) + " " + moves.substr(4, 4) + " " + moves.substr(8, 4);
    // The three moves take 14 characters and the error text 25, so the padding makes sure that its
    // tail is gone as well.
    line.resize(screen::BookErrorField.Width, ' ');
    EXPECT_EQ(line, screen_test::FieldText(screen::BookErrorField, screen::BookErrorField.Width));
}

TEST_F(BookStep, SwitchedOffOrOutOfBookTheBookIsNotAsked) {
    // The book has a move for the starting position, so the zeros below come from the switches
    // alone.
    WriteBook({{"E2E4E7E5", 20}});
    screen::BookEnabled = false;
    EXPECT_EQ(0, record::PlayBookMove());
    EXPECT_FALSE(book::BookOpen);
    screen::BookEnabled = true;
    book::OutOfBook = true;
    EXPECT_EQ(0, record::PlayBookMove());
    EXPECT_FALSE(book::BookOpen);
    record::StartNewGame();  // a new game is in book again
    EXPECT_EQ(1, record::PlayBookMove());
}

TEST_F(BookStep, ChooseBookTakesOnlyTheThreeLettersInEitherCase) {
    struct Case {
        const char* keys;
        const char* file;
        int bells;
    };
    const Case cases[] = {
        {"b", "blitz.fbk", 0},    {"S", "standard.fbk", 0}, {"x1t", "tunier.fbk", 2},
        {"\0Sb", "blitz.fbk", 1},  // an extended key (Del: scan code 83, an "S") only beeps
        {"x", "none", 1},          // the input ends before a letter: the book stays
    };
    devices::SoundOn = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        platform::ToneLog.clear();
        // A name that no letter selects shows whether the choice was left as it was.
        book::BookFileName = "none";
        // A C string ends at its first zero byte, so this case would come out empty. It is put
        // together from the two bytes of the extended key and the rest, "b".
        const std::string keys =
            c.keys[0] == 0 ? std::string("\0S", 2) + (c.keys + 2) : std::string(c.keys);
        platform::QueueKeys(keys);
        book::ChooseBook();
        EXPECT_EQ(c.file, book::BookFileName);
        EXPECT_EQ(c.bells, Bells());
        EXPECT_EQ(std::string(15, ' '), screen_test::FieldText(screen::InputField, 15));
    }
}

TEST_F(BookStep, ChoosingABookWhileOneIsOpenOnlyBeeps) {
    WriteBook({{"E2E4E7E5", 20}});
    devices::SoundOn = true;
    ASSERT_EQ(1, record::PlayBookMove());
    ASSERT_TRUE(book::BookOpen);
    // The refused command leaves this key unread; it then answers the second command, after the
    // new game has closed the book.
    platform::QueueKeys("b");
    shell::Dispatch("WB");
    EXPECT_EQ(1, Bells());
    EXPECT_EQ("test.fbk", book::BookFileName);
    record::StartNewGame();
    shell::Dispatch("wb");
    EXPECT_EQ("blitz.fbk", book::BookFileName);
}

TEST_F(BookStep, BadBookFilesLeaveTheComputerSearching) {
    struct Case {
        const char* name;
        std::string bytes;  // the whole file; "-" for no file
    };
    std::string junk;
    // Gives 874 bytes, three times 258 and 100 more, with the same contents on every run: 7, 138,
    // 13 and so on.
    for (int k = 0; k < 258 * 3 + 100; ++k) {
        junk += static_cast<char>((k * 131 + 7) % 256);
    }
    std::string longLine(258, 'E');
    // The first byte claims a length of 255, the most a byte can hold, and 255 letters follow it.
    longLine[0] = static_cast<char>(255);
    longLine[256] = 1;
    longLine[257] = 0;
    const Case cases[] = {
        {"missing", "-"},         {"empty", ""}, {"random bytes", junk}, {"short", "abc"},
        {"length 255", longLine},
    };
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the game back in book; with OutOfBook still set from the case before, the new file
        // would not be asked at all.
        record::StartNewGame();
        std::filesystem::remove("test.fbk");
        if (c.bytes != "-") {
            // The temporary stream is closed at the end of the statement, so the bytes are in the
            // file before Think opens it.
            std::ofstream("test.fbk", std::ios::binary) << c.bytes;
        }
        record::Think();
        EXPECT_EQ(1, rules::HistoryIndex);  // the search played a move
        EXPECT_TRUE(book::OutOfBook);
        EXPECT_FALSE(book::BookOpen);
    }
}

}  // namespace
