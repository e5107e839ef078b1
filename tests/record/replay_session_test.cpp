/*
 * Plays a fixed game of 24 half-moves, keeps a snapshot of board, clocks, counters and screen
 * after each, and then walks back and forward through it with the replay keys and buttons. The
 * fixture's SetUp fills States so that its index is the number of half-moves played, which lets a
 * test compare Now() with States[HistoryIndex]. Differences turns a mismatch into a short list of
 * names. Forward replay must give the same states except where a half-move promotes to something
 * other than a queen.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/mouse_driver.h"
#include "record/take_back.h"
#include "tests/record/record_session.h"

namespace {

using record_session::ClickButton;

// Under-promotion with capture, a double step taken en passant, castling on both sides.
const std::vector<std::string> Game = {"H2H4", "G7G5", "H4G5",  "H7H6", "G5H6", "F8G7",
                                       "H6G7", "G8F6", "G7H8S", "E7E5", "E2E3", "E5E4",
                                       "D2D4", "E4D3", "F1D3",  "B8C6", "G1F3", "D7D6",
                                       "E1G1", "C8E6", "A2A3",  "D8D7", "A3A4", "E8C8"};

// What a user sees and the engine reads after each half-move of the game.
struct State {
    std::array<rules::PieceCode, 120> Board;
    rules::Side SideToMove;
    std::int16_t EpTarget;
    std::int16_t MaterialBalance;
    std::int16_t NonPawnMaterial;
    std::uint8_t ReversibleCount;
    std::int32_t WhiteClock;
    std::int32_t BlackClock;
    std::int16_t WhiteKing;
    std::int16_t BlackKing;
    std::vector<std::uint8_t> Screen;
};

// The names of the parts that differ, empty when the states agree.
std::string Differences(const State& a, const State& b) {
    // Names rather than values, because a failed comparison of Screen would otherwise print 307200
    // pixels.
    std::string names;
    auto check = [&names](bool same, const char* name) {
        names += same ? "" : std::string(" ") + name;
    };
    check(a.Board == b.Board, "Board");
    check(a.SideToMove == b.SideToMove, "SideToMove");
    check(a.EpTarget == b.EpTarget, "EpTarget");
    check(a.MaterialBalance == b.MaterialBalance, "MaterialBalance");
    check(a.NonPawnMaterial == b.NonPawnMaterial, "NonPawnMaterial");
    check(a.ReversibleCount == b.ReversibleCount, "ReversibleCount");
    check(a.WhiteClock == b.WhiteClock, "WhiteClock");
    check(a.BlackClock == b.BlackClock, "BlackClock");
    check(a.WhiteKing == b.WhiteKing && a.BlackKing == b.BlackKing, "KingSquares");
    check(a.Screen == b.Screen, "Screen");
    return names;
}

State Now() {
    State s;
    // Copies the size of rules::Board, so State::Board must hold at least as many squares.
    std::memcpy(s.Board.data(), rules::Board, sizeof rules::Board);
    s.SideToMove = rules::SideToMove;
    // These three are kept per ply, so the entry of the current ply is the one that describes the
    // position on the board.
    s.EpTarget = rules::EpTarget[rules::Ply];
    s.MaterialBalance = rules::MaterialBalance[rules::Ply];
    s.NonPawnMaterial = rules::NonPawnMaterial[rules::Ply];
    s.ReversibleCount = rules::ReversibleCount;
    s.WhiteClock = rules::WhiteClockTotal;
    s.BlackClock = rules::BlackClockTotal;
    s.WhiteKing = rules::WhiteKingSquare;
    s.BlackKing = rules::BlackKingSquare;
    s.Screen = record_session::Area(0, 0, 639, 479);
    return s;
}

class Replay : public testing::Test {
   protected:
    // The game played with a different thinking time for every half-move.
    void SetUp() override {
        record_session::StartUserGame();
        rules::ClockRecord[1] = 99999;  // left by the computer's first move in an earlier game
        // The start position takes index 0, so that entry h belongs to half-move h.
        States.push_back(Now());
        for (std::size_t i = 0; i < Game.size(); ++i) {
            // The steps are 37, 137, 237 and so on, so a clock restored from the wrong half-move
            // does not match its snapshot.
            platform::AdvanceVirtualTime(static_cast<std::int32_t>(100 * i + 37));
            shell::Dispatch(Game[i]);
            // A refused half-move would shift the later entries of States. A fatal failure in
            // SetUp also keeps the test body from running, so the tests can index States up to 24.
            ASSERT_EQ(static_cast<int>(i + 1), rules::HistoryIndex) << Game[i];
            States.push_back(Now());
        }
        platform::ToneLog.clear();
    }
    std::vector<State> States;  // entry h: after half-move h
};

TEST_F(Replay, TakingBackStepByStepRetracesTheGame) {
    for (int h = static_cast<int>(Game.size()) - 1; h >= 0; --h) {
        record_session::Play("-");
        ASSERT_EQ(h, rules::HistoryIndex);
        EXPECT_EQ("", Differences(States[h], Now())) << "after taking back to half-move " << h;
        EXPECT_TRUE(rules::BoardIsOk()) << h;
        EXPECT_TRUE(platform::MousePointerVisible()) << h;
    }
    EXPECT_EQ(0, record_session::Bells());
    // Taking back moves only HistoryIndex; the end of the replay stays at 24, so the game can
    // still be played forward.
    EXPECT_EQ(24, rules::ReplayEnd);
}

TEST_F(Replay, ElevenBackAndElevenForwardIsTheSameGame) {
    ClickButton(record_session::ButtonTen);
    ClickButton(record_session::ButtonOne);
    ASSERT_EQ(13, rules::HistoryIndex);
    // Half-move 13 is D2D4, which leaves d3, square 44, as the target. Half-move 14, E4D3,
    // captures en passant and can be replayed only if the take back has restored it.
    EXPECT_EQ(44, rules::EpTarget[0]);
    EXPECT_EQ("", Differences(States[13], Now()));
    ClickButton(record_session::ReplayTen);
    EXPECT_EQ(23, rules::HistoryIndex);
    record_session::Play("+");
    EXPECT_EQ(24, rules::HistoryIndex);
    EXPECT_EQ("", Differences(States[24], Now()));
    EXPECT_EQ(0, record_session::Bells());
}

// The replay text has no piece letter, so the knight comes back as a queen, which gives check:
// the next recorded half-move is refused and the replay stops there.
TEST_F(Replay, WholeGameReplayStopsAtTheRefusedHalfMove) {
    ClickButton(record_session::ButtonAll);
    ASSERT_EQ(0, rules::HistoryIndex);
    EXPECT_TRUE(States[0].Board == Now().Board);
    EXPECT_EQ(std::string(24, ' '), record_session::ListRow(1));
    ClickButton(record_session::ReplayAll);
    // Half-move 9 is G7H8S. Replayed as a queen on h8, square 98, it checks the king on e8 along
    // the empty rank, and half-move 10, E7E5, does not answer the check.
    EXPECT_EQ(9, rules::HistoryIndex);
    EXPECT_EQ(rules::Queen, rules::Board[98]);
    EXPECT_EQ(1, record_session::Bells());
    EXPECT_EQ("  5. Dg7xh8+" + std::string(12, ' '), record_session::ListRow(5));
    // The refusal does not shorten the replay, so "+" tries half-move 10 again and rings a second
    // time.
    EXPECT_EQ(24, rules::ReplayEnd);
    record_session::Play("+");
    EXPECT_EQ(9, rules::HistoryIndex);
    EXPECT_EQ(2, record_session::Bells());
}

TEST_F(Replay, NewMoveEndsTheReplay) {
    ClickButton(record_session::ButtonTen);
    // Ten back from 24 is 14, so this becomes half-move 15; the old half-moves from 15 on are
    // given up and "+" finds nothing to play.
    shell::Dispatch("B2B3");
    EXPECT_EQ(15, rules::ReplayEnd);
    record_session::Play("+");
    EXPECT_EQ(15, rules::HistoryIndex);
}

}  // namespace
