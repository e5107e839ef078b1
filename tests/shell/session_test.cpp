// Whole sessions on the headless screen: what a player types and clicks, and what they see.
#include "tests/shell/session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "book/book.h"
#include "devices/sound.h"
#include "engine/ladder.h"
#include "engine/level.h"
#include "platform/surface.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "shell/dispatch.h"
#include "shell/startup.h"

namespace {

using session::Bells;
using session::Click;
using session::CommandField;
using session::Play;

// Drives whole sessions: keys, clicks, drags and a script are queued on the headless platform,
// shell::MainLoop works them off, and the tests compare the game, the settings, the screen fields
// and the logged tones with what a player should find. The fixtures differ in who moves:
// WithComputer lets the program reply at depth 1, while UserOnly sets ComputerOff. This state is
// global, so rows of a case table that share one start inherit what the row before left, and a
// table either clears it or relies on it.
class Session : public ::testing::Test {
   protected:
    void SetUp() override {
        session::Start();
    }
};

// The computer answers, quickly.
class WithComputer : public Session {
   protected:
    void SetUp() override {
        // The base start comes first because it resets the program; a level set before it would
        // give way to the default of 15 seconds a move.
        Session::SetUp();
        engine::LevelMode = engine::LevelFixedDepth;
        engine::SearchDepth = 1;
    }
};

// The computer stays quiet unless a test asks it to think, and then only briefly.
class UserOnly : public Session {
   protected:
    void SetUp() override {
        Session::SetUp();
        screen::ComputerOff = 1;
    }
};

// Copies the whole frame, since drawing changes Pixels in place; comparing two copies then finds a
// difference of a single pixel.
std::vector<std::uint8_t> Snapshot() {
    const std::uint8_t* first = &platform::Pixels[0][0];
    return std::vector<std::uint8_t>(first, first + sizeof platform::Pixels);
}

// The loop runs after each click so that the half-entered move can be seen. The second click
// completes "e2e4" and plays it without Enter.
TEST_F(UserOnly, TwoClicksShowTheFirstSquareThenPlay) {
    Click("e2");
    Play();
    EXPECT_EQ("e2", shell::CommandText);
    EXPECT_EQ("e2", CommandField());
    Click("e4");
    Play();
    EXPECT_EQ(rules::Pawn, rules::Board[session::E4]);
    EXPECT_EQ(0, rules::Board[session::E2]);
    EXPECT_EQ("", shell::CommandText);
    EXPECT_EQ("", CommandField());
    EXPECT_EQ(0, Bells());
}

// A drag, a typed square completed by a click, and a move typed in capitals each play one
// half-move. Black's pieces are negative on the board, hence -Pawn on e5.
TEST_F(UserOnly, DragTypedHalfAndTypedMovesPlay) {
    session::Drag("e2", "e4");
    Play();
    EXPECT_EQ(rules::Pawn, rules::Board[session::E4]);
    Play("e7");
    Click("e5");
    Play();
    EXPECT_EQ(-rules::Pawn, rules::Board[session::E5]);
    Play("G1F3\r");
    EXPECT_EQ(3, rules::HistoryIndex);
    EXPECT_EQ(0, Bells());
}

// A click completes a move only when a lone square is waiting. After "e2e" the click on d4 leaves
// "d4", not "e2ed4".
TEST_F(UserOnly, AClickThatDoesNotFitReplacesTheText) {
    struct Case {
        const char* Typed;
        const char* Square;
        const char* Text;
    };
    const Case cases[] = {
        {"", "d4", "d4"}, {"e", "d4", "d4"}, {"e2e", "d4", "d4"}, {"hallo", "a1", "a1"}};
    for (const Case& c : cases) {
        shell::CommandText.clear();
        Play(c.Typed);
        Click(c.Square);
        Play();
        EXPECT_EQ(c.Text, shell::CommandText) << c.Typed;
        EXPECT_EQ(c.Text, CommandField()) << c.Typed;
    }
    EXPECT_EQ(0, rules::HistoryIndex);
}

TEST_F(UserOnly, CornerSquaresInBothOrientations) {
    struct Case {
        bool Rotated;
        int X, Y;
        const char* Name;
    };
    const screen::Rect& g = screen::GridRect;
    const int cell = screen::CellSize;
    // X2 and Y2 still belong to the last square, so the bounds are inclusive. In the last row the
    // board is rotated: column 4 from the left is 'h' - 4 = d, and row 6 from the top is 1 + 6 =
    // 7.
    const Case cases[] = {{false, g.X1, g.Y1, "a8"},
                          {false, g.X2, g.Y2, "h1"},
                          {true, g.X1, g.Y1, "h1"},
                          {true, g.X2, g.Y2, "a8"},
                          {true, g.X1 + cell * 4 + 3, g.Y1 + cell * 6 + 3, "d7"}};
    for (const Case& c : cases) {
        screen::BoardRotated = c.Rotated;
        // Without this, the next corner would complete a move such as "a8h1" instead of standing
        // alone in the field.
        shell::CommandText.clear();
        platform::QueueClick(c.X, c.Y, 0);
        Play();
        EXPECT_EQ(c.Name, shell::CommandText) << c.X << "," << c.Y << " rotated " << c.Rotated;
    }
}

TEST_F(UserOnly, ClicksThatEndElsewhereDoNothing) {
    Play("e2");
    // Board to menu, menu row 6 to row 7, a blank menu row, the gap between "<<" and "<".
    platform::QueueDrag(session::SquareX("e2"), session::SquareY("e2"), 400, 100);
    platform::QueueDrag(400, 160, 400, 180);
    platform::QueueClick(400, 300, 0);
    platform::QueueClick(509, 352, 0);
    platform::QueueClick(620, 30, 0);
    Play();
    EXPECT_EQ("e2", shell::CommandText);
    // The second drag starts at y 160, the row that switches sound, so a command given on the
    // press alone would show here.
    EXPECT_TRUE(devices::SoundOn);
    EXPECT_EQ(0, screen::PrinterOn);
    EXPECT_EQ(0, Bells());
}

TEST_F(UserOnly, MenuRowsGiveTheirCommands) {
    struct Case {
        int Y;
        bool (*Changed)();
    };
    // The order matters, as the rows share one start: ComputerOff begins at 1, and the second
    // click at y 230 undoes the first.
    const Case cases[] = {
        {62, [] { return screen::ComputerOff == 0; }},
        {110, [] { return !screen::ShowCoordinates; }},
        {135, [] { return screen::BoardRotated; }},
        {160, [] { return !devices::SoundOn; }},
        {230, [] { return !screen::BookEnabled; }},
        {230, [] { return screen::BookEnabled; }},  // the row now says "buchan"
        {370, [] { return !screen::InfoOn; }},
    };
    for (const Case& c : cases) {
        platform::QueueClick(400, c.Y, 0);
        Play();
        EXPECT_TRUE(c.Changed()) << "row at y " << c.Y;
        EXPECT_EQ("", shell::CommandText);
    }
}

TEST_F(UserOnly, EditingKeys) {
    struct Case {
        const char* Keys;
        const char* Text;
        int Bells;
    };
    // The field holds 16 characters, so the 17th letter is refused with a bell. The last literal
    // is split because "\x1bcd" would read c and d as further hex digits of the escape.
    const Case cases[] = {
        {"abcdefghijklmnopq", "abcdefghijklmnop", 1},
        {"\b", "", 1},
        {"\r", "", 1},
        {"abc\b", "ab", 0},
        {"ab ", "ab", 1},
        {"ab\x1b", "", 1},  // Esc is dispatched, and no command
        {"ab\x1b"
         "cd",
         "cd", 1},
    };
    for (const Case& c : cases) {
        shell::CommandText.clear();
        platform::ToneLog.clear();
        Play(c.Keys);
        EXPECT_EQ(c.Text, shell::CommandText) << c.Keys;
        EXPECT_EQ(c.Text, CommandField()) << c.Keys;
        EXPECT_EQ(c.Bells, Bells()) << c.Keys;
    }
}

// The right button empties the field silently, whereas Esc after typed text costs one bell in
// EditingKeys.
TEST_F(UserOnly, RightButtonClearsTheField) {
    Play("e2e");
    platform::QueueClick(500, 200, 1);
    Play();
    EXPECT_EQ("", shell::CommandText);
    EXPECT_EQ("", CommandField());
    EXPECT_EQ(0, Bells());
}

// Both keys act at once, without Enter. Minus discards the typed "ab", while plus leaves "cd"
// standing.
TEST_F(UserOnly, MinusTakesBackAndPlusReplaysAroundTypedText) {
    Play("e2e4\r");
    Play("ab-");
    EXPECT_EQ(0, rules::HistoryIndex);
    EXPECT_EQ("", shell::CommandText);
    Play("cd+");
    EXPECT_EQ(1, rules::HistoryIndex);
    EXPECT_EQ("cd", shell::CommandText);
    EXPECT_EQ(rules::Pawn, rules::Board[session::E4]);
}

TEST_F(UserOnly, ReplayButtons) {
    Play("e2e4\re7e5\rg1f3\rb8c6\rf1c4\rf8c5\rd2d3\rd7d6\rc2c3\rg8f6\rb1d2\rc8e6\r");
    ASSERT_EQ(12, rules::HistoryIndex);
    struct Case {
        int X;
        int HistoryIndex;
    };
    // "I<", ">>" where its rectangle overlaps ">I", ">I", "<<", "<", ">", ">>".
    const Case cases[] = {{450, 0}, {603, 10}, {630, 12}, {490, 2}, {520, 1}, {560, 2}, {580, 12}};
    for (const Case& c : cases) {
        int before = rules::HistoryIndex;
        platform::ToneLog.clear();
        platform::QueueClick(c.X, 352, 0);
        Play();
        EXPECT_EQ(c.HistoryIndex, rules::HistoryIndex) << "button at x " << c.X;
        // A click sounds two tones, so counting the 800 Hz ones gives one per half-move passed;
        // going from 12 to 0 must give twelve.
        int clicks = 0;
        for (const platform::ToneEvent& tone : platform::ToneLog) {
            clicks += tone.Hertz == 800 ? 1 : 0;
        }
        EXPECT_EQ(std::abs(c.HistoryIndex - before), clicks) << "button at x " << c.X;
    }
    // Three steps back from 12 leave 9, and the new move makes 10. It cuts off the old
    // continuation, so neither ">" nor "+" can go further.
    Play("---a7a6\r");
    ASSERT_EQ(10, rules::HistoryIndex);
    platform::QueueClick(560, 352, 0);
    Play("+");
    EXPECT_EQ(10, rules::HistoryIndex);
}

// Times are in hundredths of a second: 1200 shows as 00:00:12. The 1000 before White's first move
// are not charged, and the upper bound leaves 50 for time that passes while the loop runs.
TEST_F(UserOnly, ClocksChargeTheMoverFromTheSecondHalfMoveOn) {
    platform::AdvanceVirtualTime(1000);
    Play("e2e4\r");
    EXPECT_EQ(0, rules::WhiteClockTotal);
    EXPECT_EQ("00:00:00", screen_test::ReadField(screen::WhiteClockField, 8));
    EXPECT_EQ("00:00:00", screen_test::ReadField(screen::BlackClockField, 8));
    platform::AdvanceVirtualTime(1200);
    Play("e7e5\r");
    EXPECT_EQ(2, rules::HistoryIndex);  // the computer waits
    EXPECT_GE(rules::BlackClockTotal, 1200);
    EXPECT_LT(rules::BlackClockTotal, 1250);
    EXPECT_EQ(rules::BlackClockTotal, rules::ClockRecord[2]);
    EXPECT_EQ("00:00:12", screen_test::ReadField(screen::BlackClockField, 8));
    EXPECT_EQ(0, rules::WhiteClockTotal);
}

TEST_F(UserOnly, ReplayEndCoversLongGames) {
    // The index is set directly to avoid playing 299 half-moves. The result, 300, would not fit in
    // a byte, where it would wrap to 44.
    rules::HistoryIndex = 299;
    Play("e2e4\r");
    EXPECT_EQ(300, rules::HistoryIndex);
    EXPECT_EQ(300, rules::ReplayEnd);
}

TEST_F(UserOnly, MovesAfterTheEndOfTheGameAreIgnoredSilently) {
    rules::GameOver = true;
    Play("e2e4\rsp\r");
    EXPECT_EQ(0, rules::HistoryIndex);
    EXPECT_EQ(0, Bells());
}

TEST_F(UserOnly, WithoutSoundNothingSounds) {
    // The illegal e2e5 and Backspace on an empty field ring the bells; e2e4 and taking it back
    // make the clicks. The position is then the starting one again, so the second run can repeat
    // the same keys.
    Play("e2e5\re2e4\r-\b");
    EXPECT_EQ(2, Bells());
    EXPECT_EQ(6u, platform::ToneLog.size());  // two bells, two clicks of two tones
    platform::ToneLog.clear();
    Play("ton\re2e5\re2e4\r-\b");
    EXPECT_FALSE(devices::SoundOn);
    EXPECT_TRUE(platform::ToneLog.empty());
    EXPECT_EQ(0, rules::HistoryIndex);
}

TEST_F(UserOnly, CoordinatesTwiceLeaveTheScreenAsBefore) {
    std::vector<std::uint8_t> before = Snapshot();
    Play("ka\r");
    // This check in the middle keeps the test from passing when the command does nothing.
    EXPECT_NE(before, Snapshot());
    Play("KA\r");
    EXPECT_EQ(before, Snapshot());
}

TEST_F(UserOnly, SoundItemTogglesWithoutRemains) {
    std::vector<std::uint8_t> before = Snapshot();
    Play("ton\r");
    // The item names what it would do next, so it reads "Ton an" once the sound is off.
    EXPECT_EQ(" Ton an", screen_test::ReadField(screen::SoundOnLine, 7));
    Play("TON\r");
    EXPECT_EQ("Ton aus", screen_test::ReadField(screen::SoundOffLine, 7));
    EXPECT_EQ(before, Snapshot());
}

TEST_F(UserOnly, LevelCommandsAndTheirDialogs) {
    struct Case {
        const char* Keys;
        const char* Level;
        std::uint8_t Mode;
        std::int16_t Depth;
        std::int32_t MoveTime;
        int Bells;
        std::int16_t Strength = 0;
    };
    // In the row with 10000, one bell refuses the number and empties the field, and two more
    // answer Backspace on nothing, so the 15 seconds stay. MoveTime is in hundredths, and depth
    // returns to 30 when "elo" follows "st".
    const Case cases[] = {
        {"as\r", "Analyse", engine::LevelAnalysis, 30, 1500, 0},
        {"st\r12\r", "Suchtiefe 12", engine::LevelFixedDepth, 12, 1500, 0},
        {"st\r35\r12\r", "Suchtiefe 12", engine::LevelFixedDepth, 12, 1500, 1},
        {"st\r12\b5\r", "Suchtiefe 15", engine::LevelFixedDepth, 15, 1500, 0},
        // 0, an empty number, a letter, a sixth digit, a value beyond the bounds, then 7.
        {"ST\r0\r\rx123456\r7\r", "Suchtiefe 7", engine::LevelFixedDepth, 7, 1500, 5},
        {"fz\r9999\r", "9999 s/Zug (fest)", engine::LevelFixedTime, 30, 999900, 0},
        {"fz\r10000\r\b\b", "15 s/Zug (fest)", engine::LevelFixedTime, 30, 1500, 3},
        {"dz\r007\r", "7 s/Zug (Durchschnitt)", engine::LevelAverageTime, 30, 700, 0},
        {"elo\r1234\r", "Elo 1234", engine::LevelElo, 30, 1500, 0, 1234},
        // Just below and just above the ladder, then its two ends.
        {"ELO\r799\r2001\r800\r", "Elo 800", engine::LevelElo, 30, 1500, 2, 800},
        {"st\r4\relo\r2000\r", "Elo 2000", engine::LevelElo, 30, 1500, 0, 2000},
        // Every other level word returns to the classic search.
        {"elo\r1500\rst\r6\r", "Suchtiefe 6", engine::LevelFixedDepth, 6, 1500, 0},
        {"elo\r1500\rfz\r3\r", "3 s/Zug (fest)", engine::LevelFixedTime, 30, 300, 0},
        {"elo\r1500\rdz\r4\r", "4 s/Zug (Durchschnitt)", engine::LevelAverageTime, 30, 400, 0},
        {"elo\r1500\ras\r", "Analyse", engine::LevelAnalysis, 30, 1500, 0},
    };
    for (const Case& c : cases) {
        // Each row starts from the defaults, so values it does not set, such as MoveTime 1500 or
        // Strength 0, can be checked too.
        shell::SetSettingDefaults();
        screen::ComputerOff = 1;
        platform::ToneLog.clear();
        Play(c.Keys);
        EXPECT_EQ(c.Level, session::LevelText()) << c.Keys;
        EXPECT_EQ(c.Mode, engine::LevelMode) << c.Keys;
        EXPECT_EQ(c.Depth, engine::SearchDepth) << c.Keys;
        EXPECT_EQ(c.MoveTime, engine::MoveTime) << c.Keys;
        EXPECT_EQ(c.Strength, engine::Strength) << c.Keys;
        EXPECT_EQ(c.Bells, Bells()) << c.Keys;
        EXPECT_EQ("", CommandField()) << c.Keys;
    }
}

// No dialog here gets a complete answer, so the start values must survive: fixed time, 15 seconds
// and the first book.
TEST_F(UserOnly, InputEndingInsideADialogLeavesItsSettingAlone) {
    for (const char* keys : {"st\r1", "fz\r", "wb\r"}) {
        Play(keys);
        EXPECT_EQ(engine::LevelFixedTime, engine::LevelMode) << keys;
        EXPECT_EQ(1500, engine::MoveTime) << keys;
        EXPECT_EQ("tunier.fbk", book::BookFileName) << keys;
        EXPECT_EQ("", CommandField()) << keys;
    }
}

TEST_F(UserOnly, CloseBoxAndEnEndTheLoopAtOnce) {
    for (const char* rest : {"", "en\r"}) {
        if (*rest == '\0') {
            platform::QueueClick(627, 10, 0);
        } else {
            platform::QueueKeys(rest);
        }
        // This move is queued behind the quit request and must stay unread, which is why the input
        // is expected not to be exhausted.
        platform::QueueKeys("e2e4\r");
        shell::MainLoop();
        EXPECT_TRUE(shell::QuitRequested);
        EXPECT_FALSE(platform::InputExhausted());
        EXPECT_EQ(0, rules::HistoryIndex);
        session::Start();
    }
}

TEST_F(UserOnly, WithoutAMouseTheKeyboardAloneWorks) {
    platform::SetMousePresent(false);
    // The driver has to look for the mouse again after it is removed; otherwise the clicks below
    // could still count.
    devices::MouseInit();
    Click("e2");
    Click("e4");
    platform::QueueClick(627, 10, 0);
    Play("d2d4\r");
    EXPECT_EQ(1, rules::HistoryIndex);
    // Square 54 is d4, one below E4. The history count alone could not tell this move from an e2e4
    // played by the two clicks.
    EXPECT_EQ(rules::Pawn, rules::Board[54]);
    EXPECT_FALSE(shell::QuitRequested);
}

TEST_F(WithComputer, ItAnswersAUserMove) {
    Play("e2e4\r");
    EXPECT_EQ(2, rules::HistoryIndex);
    EXPECT_EQ(rules::White, rules::RootSide);
    EXPECT_EQ("", CommandField());
    EXPECT_EQ(0, Bells());
}

TEST_F(WithComputer, SpaceSpInAnyCaseAndTheMenuMoveItNow) {
    for (const char* keys : {" ", "sp\r", "Sp\r", "SP\r", ""}) {
        // The fresh start drops the fixture's level, so it is set again. With ComputerOff at 1,
        // the single half-move must come from the command itself.
        session::Start();
        engine::LevelMode = engine::LevelFixedDepth;
        engine::SearchDepth = 1;
        screen::ComputerOff = 1;
        if (*keys == '\0') {
            platform::QueueClick(400, 88, 0);  // "rechne"
        }
        Play(keys);
        EXPECT_EQ(1, rules::HistoryIndex) << '"' << keys << '"';
        EXPECT_EQ(0, Bells()) << '"' << keys << '"';
    }
}

// Each think takes the think keys that follow the move that started it; the first think
// used to take the second one's key too, and the second then ran its whole minute.
TEST_F(Session, EachThinkGetsTheThinkKeysAfterItsMove) {
    // With the book off the program has to search, and 6000 gives it a full minute. Black's two
    // thinks, each ended after 100, add up to just over 200; a missed key would push the clock far
    // past 300.
    screen::BookEnabled = false;
    engine::MoveTime = 6000;
    platform::QueueScript("type e2e4\\r\nthinkkey 100 \\s\ntype d2d4\\r\nthinkkey 100 \\s\n");
    shell::MainLoop();
    EXPECT_EQ(4, rules::HistoryIndex);
    EXPECT_GE(rules::BlackClockTotal, 200);
    EXPECT_LT(rules::BlackClockTotal, 300);
}

TEST_F(WithComputer, NearMissesOfSpAreRefusedMoves) {
    // A blank cannot follow typed text, so these come straight to the dispatch.
    for (const char* text : {"SP ", " SP", "  ", "S P"}) {
        // Dispatch gets the text unedited, so the match with "sp" must be exact apart from case;
        // each of the four texts rings one bell.
        shell::Dispatch(text);
    }
    EXPECT_EQ(0, rules::HistoryIndex);
    EXPECT_EQ(4, Bells());
}

}  // namespace
