#include "record/move_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/level.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "record/game_load.h"
#include "tests/record/record_session.h"

namespace {

using record_session::ListRow;

// 27 full moves of single pawn steps and knight moves in turn: no capture, no check, and a pawn
// step every other move, so no draw rule ends the game.
std::vector<std::string> LongGame() {
    const char* whitePawns[] = {"A2A3", "A3A4", "B2B3", "B3B4", "C2C3", "C3C4", "D2D3",
                                "D3D4", "E2E3", "E3E4", "G2G3", "G3G4", "H2H3", "H3H4"};
    const char* blackPawns[] = {"A7A6", "A6A5", "B7B6", "B6B5", "C7C6", "C6C5", "D7D6",
                                "D6D5", "E7E6", "E6E5", "G7G6", "G6G5", "H7H6", "H6H5"};
    const char* whiteKnight[] = {"G1F3", "F3G1"};
    const char* blackKnight[] = {"G8F6", "F6G8"};
    std::vector<std::string> moves;
    for (int i = 1; i <= 27; ++i) {
        moves.push_back(i % 2 == 1 ? whitePawns[i / 2] : whiteKnight[(i / 2 - 1) % 2]);
        moves.push_back(i % 2 == 1 ? blackPawns[i / 2] : blackKnight[(i / 2 - 1) % 2]);
    }
    return moves;
}

std::string Padded(const std::string& white, const std::string& black) {
    return (white + std::string(15, ' ')).substr(0, 15) +
           (black + std::string(9, ' ')).substr(0, 9);
}

TEST(MoveList, FillsTwentySixRowsThenScrollsOnWhitesMoves) {
    record_session::StartUserGame();
    const std::vector<std::string> game = LongGame();
    const std::vector<std::string> first52(game.begin(), game.begin() + 52);
    record_session::Dispatch(first52);
    ASSERT_EQ(52, rules::HistoryIndex);
    EXPECT_EQ(Padded("  1. a2-a3", "a7-a6"), ListRow(1));
    EXPECT_EQ(Padded("  2. Sg1-f3", "Sg8-f6"), ListRow(2));
    EXPECT_EQ(Padded(" 26. Sg1-f3", "Sg8-f6"), ListRow(26));
    const auto before = record_session::MoveListArea();

    record_session::Dispatch({game[52]});
    EXPECT_EQ(Padded("  2. Sg1-f3", "Sg8-f6"), ListRow(1));
    EXPECT_EQ(Padded(" 26. Sg1-f3", "Sg8-f6"), ListRow(25));
    EXPECT_EQ(Padded(" 27. h3-h4", ""), ListRow(26));
    const auto afterWhite = record_session::MoveListArea();

    record_session::Dispatch({game[53]});
    EXPECT_EQ(Padded("  2. Sg1-f3", "Sg8-f6"), ListRow(1));
    EXPECT_EQ(Padded(" 27. h3-h4", "h6-h5"), ListRow(26));

    record_session::Dispatch({"ZU"});
    EXPECT_EQ(afterWhite, record_session::MoveListArea());
    record_session::Dispatch({"ZU"});
    EXPECT_EQ(Padded("  1. a2-a3", "a7-a6"), ListRow(1));
    EXPECT_EQ(before, record_session::MoveListArea());
}

TEST(MoveList, TakingBackInsideTheListClearsOnlyTheMovesEntry) {
    record_session::StartUserGame();
    const auto empty = record_session::MoveListArea();
    record_session::Dispatch({"E2E4", "E7E5", "G1F3"});
    EXPECT_EQ(Padded("  2. Sg1-f3", ""), ListRow(2));
    record_session::Dispatch({"ZU", "ZU"});
    EXPECT_EQ(Padded("  1. e2-e4", ""), ListRow(1));
    EXPECT_EQ(Padded("", ""), ListRow(2));
    record_session::Dispatch({"ZU"});
    EXPECT_EQ(empty, record_session::MoveListArea());
}

// All the way back and forward again: the list is drawn again with its scrolling, and the printer
// prints the game a second time after the notes of the take backs.
TEST(MoveList, WholeGameBackAndForwardIsRewritten) {
    record_session::StartUserGame();
    const auto empty = record_session::MoveListArea();
    record_session::Dispatch({"DR"});
    record_session::Dispatch(LongGame());
    const auto full = record_session::Area(0, 25, 639, 362);
    const std::string printed = platform::PrinterLog;

    record_session::ClickButton(record_session::ButtonAll);
    EXPECT_EQ(0, rules::HistoryIndex);
    EXPECT_EQ(empty, record_session::MoveListArea());
    record_session::ClickButton(record_session::ReplayAll);
    EXPECT_EQ(54, rules::HistoryIndex);
    EXPECT_EQ(full, record_session::Area(0, 25, 639, 362));
    EXPECT_TRUE(platform::MousePointerVisible());
    ASSERT_GT(platform::PrinterLog.size(), 2 * printed.size());
    EXPECT_EQ(printed, platform::PrinterLog.substr(platform::PrinterLog.size() - printed.size()));
    EXPECT_EQ(0, record_session::Bells());
}

// Where nobody sees the screen (UCI, makebook), a long game with its scrolling, a take back
// and the computer's think with its panel and clock leave every pixel as it was.
TEST(MoveList, NothingIsDrawnWhileNoScreenIsShown) {
    record_session::StartUserGame();
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = 2;
    platform::ScreenShown = false;
    const auto screen = record_session::Area(0, 0, 639, 479);
    record_session::Dispatch(LongGame());
    record_session::Dispatch({"ZU"});
    screen::ComputerOff = 0;
    record_session::Dispatch({"H6H5"});
    EXPECT_EQ(55, rules::HistoryIndex);
    EXPECT_EQ(screen, record_session::Area(0, 0, 639, 479));
    platform::HeadlessReset();
    EXPECT_TRUE(platform::ScreenShown);
}

}  // namespace

namespace {

// A position set up with black to move: the list numbers from its move number, black's first
// half-move in the right half of row 1, and take back clears what it wrote.
TEST(MoveList, ASetUpGameNumbersFromItsMoveNumber) {
    record_session::StartUserGame();
    ASSERT_EQ(1, record::LoadFen("4k3/8/8/8/8/8/8/R3K2R b KQ - 0 30"));
    record_session::Dispatch({"E8D7", "A1D1", "D7C7"});
    EXPECT_EQ(Padded(" 30. ...", "Ke8-d7"), ListRow(1));
    EXPECT_EQ(Padded(" 31. Ta1-d1+", "Kd7-c7"), ListRow(2));
    record_session::Dispatch({"ZU", "ZU", "ZU"});
    EXPECT_EQ(Padded("", ""), ListRow(1));
    EXPECT_EQ(Padded("", ""), ListRow(2));
}

}  // namespace
