/*
 * Runs record::Think on small positions and short game lines and checks which windows the root
 * search is given, which move is played and what the screen shows. Much of the evidence comes
 * through engine::Observer: a test hangs a function on a hook, runs one think and takes the
 * function off again, so that later thinks do not inherit it. For the window tests RecordRootCall
 * appends to the shared Trace, which TracedThink empties first and CallsAtDepth then splits by
 * iteration. Other tests use a hook to interrupt the think at an exact point.
 */
#include "record/think.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/evaluate.h"
#include "engine/level.h"
#include "engine/poll.h"
#include "engine/search.h"
#include "engine/search_info.h"
#include "engine/think.h"
#include "engine/think_observer.h"
#include "platform/headless/headless.h"
#include "rules/make_move.h"
#include "rules/notation.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "tests/engine/engine_fixture.h"
#include "tests/screen/screen_test_support.h"

namespace {

using rules_test::SetUpPieces;
using rules_test::Sq;

using namespace rules_test::pieces;

// Written as a root search starts, so its own result is not in it: the value of search k stands in
// PreviousScore of record k + 1.
struct RootCall {
    int Depth;
    int Index;
    rules::Move Move;
    int Alpha;
    int Beta;
    int PreviousScore;  // LastScore: the value of the root search before this one
};

// In call order over all iterations, so two neighbours with the same Depth and Index are a search
// and its repeat with another window.
std::vector<RootCall> Trace;

void RecordRootCall(int i, std::int16_t alpha, std::int16_t beta) {
    Trace.push_back(
        {engine::IterationDepth(), i, rules::MoveStack[i], alpha, beta, engine::LastScore});
}

// Text read back from count cells of a field, trailing blanks dropped.
std::string FieldText(const screen::Field& f, int count) {
    // For a blank field find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an
    // empty string.
    std::string text = screen_test::ReadField(f, count);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// A fixed-depth think with every root search recorded.
void TracedThink(int depth) {
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = static_cast<std::int16_t>(depth);
    screen::BookEnabled = false;
    screen::InfoOn = false;
    Trace.clear();
    engine::Observer.RootSearchStarted = RecordRootCall;
    record::Think();
    engine::Observer.RootSearchStarted = nullptr;
}

std::vector<RootCall> CallsAtDepth(int j) {
    std::vector<RootCall> calls;
    for (const RootCall& c : Trace) {
        if (c.Depth == j) {
            calls.push_back(c);
        }
    }
    return calls;
}

// The start position has 20 moves, so 21 or more records mean that at least one move was searched
// twice. The loop works out the first iteration's best move and value from the records, then
// expects the second iteration to begin with that move and a window around that value.
TEST(Think, FirstIterationWindowsAndLaterMovesToTheFront) {
    engine_test::FreshGame();
    TracedThink(2);
    const std::vector<RootCall> first = CallsAtDepth(1);
    ASSERT_GE(first.size(), 21u);
    EXPECT_EQ(-engine::ScoreLimit, first[0].Alpha);
    EXPECT_EQ(engine::ScoreLimit, first[0].Beta);
    int best = first[1].PreviousScore;
    rules::Move bestMove = first[0].Move;
    for (std::size_t k = 1; k < first.size(); ++k) {
        const RootCall& c = first[k];
        if (k > 1 && c.Index == first[k - 1].Index) {
            // The null window failed high: searched again from that value upwards.
            EXPECT_EQ(c.PreviousScore, c.Alpha);
            EXPECT_EQ(engine::ScoreLimit, c.Beta);
            const int s = k + 1 < first.size() ? first[k + 1].PreviousScore : engine::LastScore;
            // Strictly greater, so of two moves with equal values the earlier one stays best.
            if (s > best) {
                best = s;
                bestMove = c.Move;
            }
            continue;
        }
        EXPECT_EQ(c.Alpha + 1, c.Beta) << k;
    }
    const std::vector<RootCall> second = CallsAtDepth(2);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(bestMove.From, second[0].Move.From);
    EXPECT_EQ(bestMove.To, second[0].Move.To);
    // The half-width is 80 less 3 per iteration: 80 - 3 * 2 = 74 at depth 2.
    EXPECT_EQ(best - 74, second[0].Alpha);
    EXPECT_EQ(best + 74, second[0].Beta);
}

// Iteration 2 gives a width of 2 * 74 = 148, iteration 10 gives 100 and iteration 20 gives 40; at
// 25 the 75 is capped to 60, so the width stays 40. The first call of each iteration is measured,
// as repeats get other windows.
TEST(Think, WindowNarrowsToTwentyFromIterationTwenty) {
    SetUpPieces({{"e1", K}, {"e8", -K}}, rules::White);
    TracedThink(25);
    for (int j : {2, 10, 20, 25}) {
        const std::vector<RootCall> calls = CallsAtDepth(j);
        ASSERT_FALSE(calls.empty()) << j;
        EXPECT_EQ(2 * (80 - std::min(3 * j, 60)), calls[0].Beta - calls[0].Alpha) << j;
    }
}

TEST(Think, FirstMoveFailingLowIsSearchedAgainFromMinusMate) {
    ASSERT_TRUE(engine_test::PlayGameMoves("d2d3 e7e5 c1f4 f8c5 a2a4 c5e3 f4g3"));
    TracedThink(3);
    bool failedLow = false;
    for (std::size_t k = 1; k < Trace.size(); ++k) {
        const RootCall& p = Trace[k - 1];
        const RootCall& c = Trace[k];
        if (c.Index == 0 && p.Index == 0 && c.Depth == p.Depth && c.PreviousScore < p.Alpha) {
            failedLow = true;
            EXPECT_EQ(-engine::ScoreLimit, c.Alpha);
            EXPECT_EQ(c.PreviousScore, c.Beta);
        }
    }
    // Without this the test would also pass on a game line where no first move fails low, having
    // checked nothing.
    EXPECT_TRUE(failedLow);
}

TEST(Think, MateInOneIsPlayedAndScored) {
    SetUpPieces({{"g1", K}, {"a1", R}, {"g8", -K}, {"f7", -P}, {"g7", -P}, {"h7", -P}},
                rules::White);
    TracedThink(2);
    // A king that can be taken at once scores MateValue, as KingCaptureAtTheRootPlaysNothing
    // checks; here that comes two half-moves later, after Ra8 and a reply, hence the 2.
    EXPECT_EQ(engine::MateValue - 2, engine::LastScore);
    EXPECT_EQ(R, rules::Board[Sq("a8")]);
    EXPECT_EQ(1, rules::HistoryIndex);
    EXPECT_EQ(rules::Black, rules::RootSide);
}

TEST(Think, NoLegalMoveEndsTheGame) {
    // Mated: black after the back-rank mate; stalemated: black king in the corner.
    const struct {
        std::initializer_list<rules_test::Placed> Pieces;
    } cases[] = {
        {{{"g1", K}, {"a8", R}, {"g8", -K}, {"f7", -P}, {"g7", -P}, {"h7", -P}}},
        {{{"f7", K}, {"g6", Q}, {"h8", -K}}},
    };
    for (const auto& c : cases) {
        platform::UseHeadless();
        platform::HeadlessReset();
        SetUpPieces(c.Pieces, rules::Black);
        TracedThink(3);
        EXPECT_TRUE(rules::GameOver);
        EXPECT_EQ(0, rules::HistoryIndex);
        EXPECT_EQ(rules::Black, rules::SideToMove);
        // Told apart by address, which works because c is a reference into cases; a copy would
        // match neither.
        const bool mated = &c == &cases[0];
        EXPECT_EQ(mated ? "Matt" : "Patt", FieldText(screen::EvaluationTextField, 4));
        EXPECT_EQ(mated ? "Schachmatt" : "Patt", FieldText(screen::ResultField, 10));
    }
}

// White is to move and already attacks the black king on e8. The think stops before any root
// search, so Trace stays empty, and it neither plays a move nor declares the game over.
TEST(Think, KingCaptureAtTheRootPlaysNothing) {
    SetUpPieces({{"e1", K}, {"e2", R}, {"e8", -K}}, rules::White);
    TracedThink(3);
    EXPECT_TRUE(Trace.empty());
    EXPECT_EQ(engine::MateValue, engine::LastScore);
    EXPECT_EQ(0, rules::HistoryIndex);
    EXPECT_FALSE(rules::GameOver);
}

}  // namespace

// Both sides played by the computer on the virtual clock, which runs one hundredth per poll.
TEST(ThinkLevels, FixedTimeEndsAtTheLimitAndAverageTimeKeepsItsAverage) {
    platform::UseHeadless();
    platform::HeadlessReset();
    engine_test::FreshGame();
    screen::BookEnabled = false;
    screen::InfoOn = false;
    engine::LevelMode = engine::LevelFixedTime;
    engine::MoveTime = 100;
    record::Think();
    EXPECT_GE(rules::WhiteClockTotal, 100);
    EXPECT_LE(rules::WhiteClockTotal, 110);

    engine_test::FreshGame();
    screen::BookEnabled = false;
    screen::InfoOn = false;
    engine::LevelMode = engine::LevelAverageTime;
    engine::MoveTime = 100;
    for (int half = 1; half <= 16 && !rules::GameOver; ++half) {
        const rules::Side side = rules::SideToMove;
        // Chosen before the think, since SideToMove changes with the move played; being a
        // reference, it shows the new total afterwards.
        std::int32_t& total =
            side == rules::White ? rules::WhiteClockTotal : rules::BlackClockTotal;
        const std::int32_t before = total;
        record::Think();
        // Half-moves 1 and 2 are each side's first move, 3 and 4 the second. At half 5 this gives
        // 3, so White's total may lie from 100 to 500.
        const int played = (half + 1) / 2;
        EXPECT_LE(total - before, 3 * engine::MoveTime) << half;
        EXPECT_LE(std::abs(total - played * engine::MoveTime), 2 * engine::MoveTime) << half;
    }
}

TEST(ThinkDisplay, TheInformationPanelShowsTheThink) {
    platform::UseHeadless();
    platform::HeadlessReset();
    engine_test::FreshGame();
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = 3;
    screen::BookEnabled = false;
    record::Think();
    EXPECT_EQ(" 3", FieldText(screen::DepthField, 2));
    EXPECT_EQ("(20|20)", FieldText(screen::RootCounterField, 7));
    EXPECT_EQ(engine::ScoreText(engine::LastScore), FieldText(screen::EvaluationField, 13));
    EXPECT_EQ(std::to_string(engine::NodeCount), FieldText(screen::NodesField, 11));
    // The line shown begins with the move played (the table's row 0 may be cleared by now).
    EXPECT_EQ(rules::SquareName(rules::GameRecord[1].From, true) +
                  rules::SquareName(rules::GameRecord[1].To, true),
              FieldText(screen::BestLineField, 4));
}

// The space bar during the first iteration, while the only move searched so far (the first of
// the list) was illegal: a legal move is played, not the untested first entry.
void PressSpaceAtSecondRootMove(int i, std::int16_t, std::int16_t) {
    if (i == 1) {
        engine::AbortFlag = 1;
    }
}

TEST(Think, AnInterruptedFirstIterationPlaysOnlyALegalMove) {
    // The rook on e8 gives check along the e-file and no knight move from b1 reaches that file, so
    // only king moves are legal.
    SetUpPieces({{"e1", K}, {"b1", rules::Knight}, {"e8", -R}, {"a8", -K}}, rules::White);
    engine::LevelMode = engine::LevelAnalysis;
    engine::SearchDepth = 30;
    screen::BookEnabled = false;
    engine::Observer.RootSearchStarted = PressSpaceAtSecondRootMove;
    record::Think();
    engine::Observer.RootSearchStarted = nullptr;
    ASSERT_EQ(1, rules::HistoryIndex);
    EXPECT_EQ(Sq("e1"), rules::GameRecord[1].From);
    EXPECT_EQ(0, rules::IsAttacked(rules::WhiteKingSquare, rules::Black));
}

// The space bar and a front-end's stop request end the think at the same poll, with the same
// move; without either, this think would poll many times more.
int PollsSeen;
bool StopByKey;

void StopAtThirdPoll() {
    // Counts every poll but acts at the third alone, so a PollsSeen still at 3 afterwards shows
    // that no further poll came.
    if (++PollsSeen != 3) {
        return;
    }
    if (StopByKey) {
        platform::QueueThinkKey(" ", 0);
    } else {
        engine::RequestStop();
    }
}

TEST(Think, SpaceBarAndStopRequestEndTheThinkAtTheSamePoll) {
    std::int32_t nodes[2];
    rules::Move played[2];
    for (const bool key : {true, false}) {
        platform::HeadlessReset();
        engine_test::FreshGame();
        engine::LevelMode = engine::LevelFixedDepth;
        engine::SearchDepth = 6;
        screen::BookEnabled = false;
        PollsSeen = 0;
        StopByKey = key;
        engine::Observer.Polled = StopAtThirdPoll;
        record::Think();
        engine::Observer.Polled = nullptr;
        ASSERT_EQ(1, rules::HistoryIndex) << key;
        nodes[key] = engine::NodeCount;
        played[key] = rules::GameRecord[1];
        EXPECT_EQ(3, PollsSeen) << key;
    }
    EXPECT_EQ(nodes[0], nodes[1]);
    EXPECT_EQ(played[0].From, played[1].From);
    EXPECT_EQ(played[0].To, played[1].To);
}
