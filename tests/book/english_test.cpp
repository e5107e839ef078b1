// The book's texts in English on the headless screen, read back from the pixels to the end of
// their fields and a little beyond: the book dialog, the book move, the book error at its
// longest, and the refusals of the book building files.
#include <gtest/gtest.h>

#include <string>

#include "book/book.h"
#include "book/book_building.h"
#include "platform/headless/headless.h"
#include "platform/text_catalog.h"
#include "record/think.h"
#include "rules/game_state.h"
#include "screen/info_panels.h"
#include "screen/layout.h"
#include "shell/main_loop.h"
#include "tests/book/book_scratch.h"
#include "tests/engine/english_screen.h"
#include "tests/platform/full_disk.h"
#include "tests/screen/screen_test_support.h"
#include "tests/shell/session.h"

namespace {

std::string Padded(const std::string& text, std::size_t count) {
    return text + std::string(count > text.size() ? count - text.size() : 0, ' ');
}

class EnglishBook : public BookScratch {
   protected:
    void SetUp() override {
        BookScratch::SetUp();
        ASSERT_EQ(1, platform::ChooseLanguage(platform::EnglishLanguage));
        screen::InfoOn = true;
    }

    void TearDown() override {
        shell::ResetProgram();
        BookScratch::TearDown();
    }
};

TEST_F(EnglishBook, TheBookDialogWhileItWaitsForTheKey) {
    session::Start();
    ASSERT_EQ(1, platform::ChooseLanguage(platform::EnglishLanguage));
    const std::string png = (dir_ / "dialog.png").string();
    platform::QueueScript("type wb\\r\nsnapshot " + png + "\ntype s\n");
    shell::MainLoop();
    EXPECT_EQ("standard.fbk", book::BookFileName);
    ASSERT_EQ(1, english_screen::LoadSnapshot(png));
    const int strip = screen::InputField.Width + 1;
    EXPECT_EQ(Padded("Book [t,b,s] ?", strip), screen_test::ReadField(screen::InputField, strip));
}

TEST_F(EnglishBook, TheComputersBookMoveIsNamed) {
    WriteBook({{"E2E4E7E5G1F3B8C6", 20}});
    EXPECT_EQ(1, record::PlayBookMove());
    const int cells = screen::SearchField.Width;
    EXPECT_EQ(Padded("Opening book", cells),
              screen_test::ReadField(screen::SearchStateField, cells));
}

// A refused move of a small book, and the longest error there is: the last line of the largest
// book refused at the last half-move a line holds.
TEST_F(EnglishBook, TheBookErrorFitsItsField) {
    WriteBook({{"E2E4E7E4", -10}});
    ASSERT_EQ(1, record::PlayMoveText("E2E4"));
    rules::RootSide = rules::SideToMove;
    EXPECT_EQ(0, record::PlayBookMove());
    const int cells = screen::BookErrorField.Width + 2;  // up to the level's label
    EXPECT_EQ(Padded("Book error [E7E4] L:1 P:2", cells),
              screen_test::ReadField(screen::BookErrorField, cells));

    book::CurrentLineNumber = book::MaxBookRecords;
    rules::HistoryIndex = book::MaxLineHalfMoves;
    book::BookMoveRefused("H7H8");
    EXPECT_EQ(Padded("Book error [H7H8] L:65535 P:64", cells),
              screen_test::ReadField(screen::BookErrorField, cells));
}

// "IB" on a full disk, and the two faults as book evaluation reports them.
TEST_F(EnglishBook, FilesThatCannotBeUsedAreNamedInTheMessageRow) {
    const int cells = screen::MessageField.Width;
    {
        FullDisk full(0);
        book::AppendGameLine();
    }
    EXPECT_EQ(Padded("gesamt.txt not written", cells),
              screen_test::ReadField(screen::MessageField, cells));
    book::RefuseFile("gesamt.fbk", book::NotOpenedText);
    EXPECT_EQ(Padded("gesamt.fbk not opened", cells),
              screen_test::ReadField(screen::MessageField, cells));
}

// In the pseudo-language, whose texts are longer: the book move's name and the longest book
// error cut with the mark in their fields' last cells, the labels after them as they were.
TEST_F(EnglishBook, ThePseudoLanguagesBookTextsAreCutInsideTheirFields) {
    session::Start();
    ASSERT_EQ(1, platform::ChooseLanguage(platform::PseudoLanguage));
    screen::InfoOn = true;
    book::BookFileName = "test.fbk";
    constexpr int UpToTheDepthsField = 10;
    constexpr int UpToTheLevelsField = 9;
    const std::string search =
        english_screen::PixelsAfter(screen::SearchStateField, UpToTheDepthsField);
    const std::string level =
        english_screen::PixelsAfter(screen::BookErrorField, UpToTheLevelsField);
    WriteBook({{"E2E4E7E5G1F3B8C6", 20}});
    EXPECT_EQ(1, record::PlayBookMove());
    const screen::Field& state = screen::SearchStateField;
    EXPECT_EQ('\xAF', screen_test::ReadField(state, state.Width).back());
    EXPECT_TRUE(search == english_screen::PixelsAfter(state, UpToTheDepthsField));

    book::CurrentLineNumber = book::MaxBookRecords;
    rules::HistoryIndex = book::MaxLineHalfMoves;
    book::BookMoveRefused("H7H8");
    const screen::Field& error = screen::BookErrorField;
    EXPECT_EQ('\xAF', screen_test::ReadField(error, error.Width).back());
    EXPECT_TRUE(level == english_screen::PixelsAfter(error, UpToTheLevelsField));
}

}  // namespace
