/*
 * Checks the scores that ScoreMoves writes into the generated move list and the index it returns.
 * Scored runs the whole chain for the current position: generate, score, then hand back the list,
 * from which ScoreOf reads one move. The best line, the killers and SliderMobility are engine
 * globals, so the fixture clears the search tables around each test. A test that wants a bonus
 * writes those tables by hand between setting up the position and scoring.
 */
#include "engine/move_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/evaluate.h"
#include "engine/search.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "tests/rules/position_fixture.h"

namespace {

using rules::Move;
using rules_test::Play;
using rules_test::Sq;

using namespace rules_test::pieces;

// Depth 1 lists the quiet moves too, while depth 0 leaves them out, so two bare kings give an
// empty list there.
std::vector<Move> Scored(int depth) {
    rules::GenerateMoves(static_cast<std::int16_t>(depth));
    engine::ScoreMoves();
    return rules_test::ListedMoves();
}

int ScoreOf(const std::vector<Move>& list, const char* from, const char* to) {
    for (const Move& m : list) {
        if (m.From == Sq(from) && m.To == Sq(to)) {
            return m.Score;
        }
    }
    // Far below the scores expected here, so a move missing from the list fails the comparison
    // instead of passing as a zero.
    return -9999;
}

class MoveOrder : public ::testing::Test {
   protected:
    void SetUp() override {
        engine::ClearSearchTables();
    }
    void TearDown() override {
        engine::ClearSearchTables();
    }
};

TEST_F(MoveOrder, InitialPositionScoresNothingWithEmptySearchTables) {
    rules::NewGame();
    for (const Move& m : Scored(1)) {
        EXPECT_EQ(0, m.Score);
    }
    EXPECT_EQ(0, engine::SliderMobility[0]);
}

TEST_F(MoveOrder, PromotionsShareTheScoreOfTheirMoveInBothModes) {
    rules_test::SetUpPieces({{"g7", P}, {"h8", -R}, {"f8", -N}, {"a1", K}, {"a8", -K}},
                            rules::White);
    for (const int depth : {1, 0}) {
        const std::vector<Move> list = Scored(depth);
        for (const Move& m : list) {
            if (m.From != Sq("g7")) {
                continue;
            }
            // A capture scores the victim less an eighth of the taker: 500 - 100 / 8 = 488 for the
            // rook, 325 - 12 = 313 for the knight. The promotion itself adds nothing, so the plain
            // step to g8 stays at 0.
            const int expected = m.To == Sq("g8") ? 0 : m.To == Sq("h8") ? 488 : 313;
            EXPECT_EQ(expected, m.Score) << m.To << " depth " << depth;
        }
    }
}

// Ties go to the earliest move; an empty list has none.
TEST_F(MoveOrder, ScoringReturnsTheFirstMoveOfTheHighestScore) {
    rules_test::SetUpPieces({{"g7", P}, {"h8", -R}, {"f8", -N}, {"a1", K}, {"a8", -K}},
                            rules::White);
    rules::GenerateMoves(1);
    const rules::Move& first = rules::MoveStack[engine::ScoreMoves()];
    EXPECT_EQ(Sq("h8"), first.To);
    // All promotions on h8 tie at 488, so getting the queen also relies on the generator listing
    // her first.
    EXPECT_EQ(rules::Queen, first.Promotion);
    rules::NewGame();
    rules::GenerateMoves(1);
    EXPECT_EQ(rules::ListStart[0], engine::ScoreMoves());
    rules_test::SetUpPieces({{"a1", K}, {"h8", -K}}, rules::White);
    rules::GenerateMoves(0);
    EXPECT_EQ(-1, engine::ScoreMoves());
}

TEST_F(MoveOrder, EnPassantScoresOneHundredWithoutBonus) {
    rules_test::SetUpPieces({{"e1", K}, {"e5", P}, {"d7", -P}, {"e8", -K}}, rules::Black);
    Play("d7", "d5");
    engine::PrincipalVariation[0][1] = {Sq("e5"), Sq("d6")};
    // The full 100 of the pawn, without the 12 taken off for a pawn as taker and without the 500
    // for the best line's move.
    EXPECT_EQ(100, ScoreOf(Scored(1), "e5", "d6"));
}

TEST_F(MoveOrder, CaptureScoresAndOrderingBonuses) {
    rules_test::SetUpPieces({{"d1", Q}, {"d5", -P}, {"a1", K}, {"h8", -K}, {"h1", R}},
                            rules::White);
    EXPECT_EQ(-12, ScoreOf(Scored(1), "d1", "d5"));
    engine::PrincipalVariation[0][0] = {Sq("h1"), Sq("h5")};
    engine::Killers[0][0] = {Sq("h1"), Sq("h5")};
    engine::Killers[0][1] = {Sq("d1"), Sq("d5")};
    std::vector<Move> list = Scored(1);
    // The move is both best-line move and first killer, yet gets 500 and not 750: the two bonuses
    // do not add up.
    EXPECT_EQ(500, ScoreOf(list, "h1", "h5"));
    EXPECT_EQ(-12 + 150, ScoreOf(list, "d1", "d5"));
    engine::PrincipalVariation[0][0] = {};
    engine::Killers[0][1] = {Sq("d1"), Sq("d4")};
    list = Scored(1);
    // With the best line emptied, the same move falls back to the first killer's 250; the second
    // killer is worth 150.
    EXPECT_EQ(250, ScoreOf(list, "h1", "h5"));
    EXPECT_EQ(150, ScoreOf(list, "d1", "d4"));
    EXPECT_EQ(0, ScoreOf(list, "d1", "d3"));
}

TEST_F(MoveOrder, RecaptureOnOwnArrivalSquareGetsThreeHundred) {
    rules_test::SetUpPieces({{"a1", K}, {"d1", R}, {"h8", -K}, {"d8", -R}, {"c3", N}},
                            rules::White);
    Play("d1", "d5");
    Play("d8", "d5");
    for (const Move& m : Scored(1)) {
        if (m.To == Sq("d5")) {
            // Only the knight can take on d5, where Black's rook has just arrived: 500 - 40 + 300
            // = 760.
            EXPECT_EQ(500 - 325 / 8 + 300, m.Score);
        }
    }
}

TEST_F(MoveOrder, SliderMobilitySumsQuietRookAndBishopTargets) {
    rules_test::SetUpPieces({{"a1", K}, {"h8", -K}, {"d4", Q}, {"b1", B}}, rules::White);
    Scored(1);
    // b1 bishop: a2, c2 d3 e4 f5 g6 h7; the queen adds nothing.
    int expected = 0;
    for (const char* s : {"a2", "c2", "d3", "e4", "f5", "g6", "h7"}) {
        expected += engine::CentreTable[Sq(s)];
    }
    EXPECT_EQ(expected, engine::SliderMobility[0]);
    Scored(0);
    // The sum is started afresh by each scoring, so a list without quiet moves leaves 0, not the
    // bishop's earlier total.
    EXPECT_EQ(0, engine::SliderMobility[0]);
}

}  // namespace
