/*
 * Checks the line that AppendGameLine adds to gesamt.txt: the moves in lower case, a blank, 9999
 * and a CR LF. The tests play moves, call it and compare the file byte for byte, then make the
 * writing fail and look for the bell and the message.
 */
#include "book/book_building.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "book_scratch.h"
#include "devices/sound.h"
#include "record/game_move.h"
#include "rules/move_entry.h"
#include "screen/layout.h"
#include "tests/platform/full_disk.h"
#include "tests/screen/screen_test_support.h"

namespace {

using BookBuilding = BookScratch;

// A bell is logged as a tone of 0 hertz, so other tones in the log do not count.
long Bells() {
    return std::count_if(platform::ToneLog.begin(), platform::ToneLog.end(),
                         [](const platform::ToneEvent& tone) { return tone.Hertz == 0; });
}

TEST_F(BookBuilding, AppendGameLineAfterANewGameWritesNoMoves) {
    book::AppendGameLine();
    book::AppendGameLine();
    EXPECT_EQ(" 9999\r\n 9999\r\n", ReadFile("gesamt.txt"));
}

TEST_F(BookBuilding, AppendGameLineWritesTheGameInLowerCase) {
    ASSERT_EQ(1, record::PlayMoveText("E2E4"));
    rules::RootSide = rules::SideToMove;
    ASSERT_EQ(1, record::PlayMoveText("C7C5"));
    book::AppendGameLine();
    EXPECT_EQ("e2e4c7c5 9999\r\n", ReadFile("gesamt.txt"));
}

// "IB" writes its line whole or not at all; a file it cannot write sounds the bell and says so.
TEST_F(BookBuilding, AppendGameLineThatCannotBeWrittenSaysSo) {
    // The fixture turns the sound off, and this test counts bells.
    devices::SoundOn = true;
    book::AppendGameLine();
    ASSERT_EQ(1, record::PlayMoveText("E2E4"));
    {
        // The new line "e2e4 9999" with its CR LF takes 11 bytes, more than the 8 given here, so
        // nothing of it may stay in the file.
        FullDisk full(8);
        book::AppendGameLine();
    }
    EXPECT_EQ(" 9999\r\n", ReadFile("gesamt.txt"));
    EXPECT_EQ(1, Bells());
    EXPECT_EQ("gesamt.txt nicht geschrieben", screen_test::ReadField(screen::MessageField, 28));
    std::filesystem::remove("gesamt.txt");
    // A pipe under the file's name is the second way to fail; the regular file had to go first, as
    // mkfifo refuses a name in use.
    ASSERT_EQ(0, mkfifo("gesamt.txt", 0600));
    book::AppendGameLine();
    EXPECT_EQ(2, Bells());
}

}  // namespace
