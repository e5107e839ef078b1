/*
 * Runs Search, the move picker and the best-line update on small positions, and checks the values
 * returned, the nodes counted and the tables left behind. Search works on global state, so each
 * test first sets up the pieces, then calls AsNodeAtPlyOne, then searches. That call is repeated
 * before a second search, as the node count and list start would otherwise carry over. The last
 * test takes the full route through record::Think and looks at the game's position history
 * instead.
 */
#include "engine/search.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/evaluate.h"
#include "engine/level.h"
#include "engine/think.h"
#include "record/think.h"
#include "screen/menu.h"
#include "tests/engine/engine_fixture.h"

namespace {

using engine::Search;
using rules_test::SetUpPieces;
using rules_test::Sq;

using namespace rules_test::pieces;

// The position as a node at ply 1 of an iteration of depth 3, with fresh counters.
void AsNodeAtPlyOne() {
    engine_test::RaiseToPly(1);
    // The node's moves are listed from the bottom of MoveStack, whatever an earlier test left
    // there.
    rules::ListStart[1] = 0;
    rules::ArrivalSquare[0] = 0;
    rules::ArrivalSquare[1] = 0;
    engine::DepthLimit = 6;
    engine::NodeCount = 0;
    engine::PollNodeCount = 0;
    engine::AbortFlag = 0;
}

TEST(Search, StalemateIsZeroAndMateIsScoredByPly) {
    SetUpPieces({{"f7", K}, {"g6", Q}, {"h8", -K}}, rules::Black);
    AsNodeAtPlyOne();
    EXPECT_EQ(0, Search(-engine::ScoreLimit, engine::ScoreLimit, 1));

    SetUpPieces({{"f6", K}, {"g7", Q}, {"h8", -K}}, rules::Black);
    AsNodeAtPlyOne();
    // The mate value is reduced by the distance from the root, here 2 at ply 1, so that a nearer
    // mate counts for more.
    EXPECT_EQ(-(engine::MateValue - 2), Search(-engine::ScoreLimit, engine::ScoreLimit, 1));
}

TEST(Search, StaticCutOffAtDepthOneUnlessInCheck) {
    SetUpPieces({{"e1", K}, {"a1", R}, {"h1", R}, {"e8", -K}, {"a7", -P}}, rules::White);
    AsNodeAtPlyOne();
    const std::int16_t v = engine::Evaluate(0, 100, rules::White);
    EXPECT_GE(v, 100);
    // The static value itself comes back, not beta, and the node count of 1 shows that no move was
    // tried.
    EXPECT_EQ(v, Search(0, 100, 1));
    EXPECT_EQ(1, engine::NodeCount);

    // In check the node is searched even though its static value is above beta.
    SetUpPieces({{"e1", K}, {"a1", R}, {"h1", R}, {"e8", -K}, {"e7", -R}}, rules::White);
    AsNodeAtPlyOne();
    Search(-1000, -900, 1);
    EXPECT_GT(engine::NodeCount, 1);
}

TEST(Search, QuiescenceEndsAtDepthMinusSix) {
    // White's rook can take the undefended queen, so any searched node goes deeper.
    SetUpPieces({{"f1", K}, {"a1", R}, {"a8", -Q}, {"h8", -K}}, rules::White);
    AsNodeAtPlyOne();
    const std::int16_t v = engine::Evaluate(-engine::ScoreLimit, engine::ScoreLimit, rules::White);
    // At -6 the static value is returned although a queen is hanging.
    EXPECT_EQ(v, Search(-engine::ScoreLimit, engine::ScoreLimit, -6));
    EXPECT_EQ(1, engine::NodeCount);

    AsNodeAtPlyOne();
    EXPECT_GT(Search(-engine::ScoreLimit, engine::ScoreLimit, -5), v);
    // One ply earlier the rook's capture is still tried: this node and its child, which ends at
    // -6, make two.
    EXPECT_EQ(2, engine::NodeCount);
}

TEST(Search, KillersShiftOnEveryCutOff) {
    SetUpPieces({{"e1", K}, {"a1", R}, {"a8", -Q}, {"h8", -K}}, rules::White);
    AsNodeAtPlyOne();
    // A made-up first killer, e2-e4, whose only purpose is to be recognised again in the second
    // slot.
    engine::Killers[1][0] = {35, 55};
    engine::Killers[1][1] = {0, 0};
    EXPECT_GE(Search(-100, 0, 1), 0);
    EXPECT_EQ(Sq("a1"), engine::Killers[1][0].From);
    EXPECT_EQ(Sq("a8"), engine::Killers[1][0].To);
    EXPECT_EQ(35, engine::Killers[1][1].From);

    AsNodeAtPlyOne();
    Search(-100, 0, 1);
    EXPECT_EQ(Sq("a8"), engine::Killers[1][0].To);
    // The same move cuts again and is shifted without a check for duplicates, so it now fills both
    // slots and the older killer is gone.
    EXPECT_EQ(Sq("a8"), engine::Killers[1][1].To);
}

TEST(Search, BestLineIsCopiedFromThePlyBelow) {
    engine_test::FreshGame();
    rules::GenerateMoves(1);
    rules::Ply = 1;
    engine::PrincipalVariation[2][2] = {85, 65};
    engine::PrincipalVariation[2][3] = {27, 46};
    // A From of 0 ends the line. It is copied along with the moves, but nothing behind it is, so
    // the 11 below must not replace the 9 in row 1.
    engine::PrincipalVariation[2][4] = {0, 0};
    engine::PrincipalVariation[2][5] = {11, 11};
    engine::PrincipalVariation[1][5] = {9, 9};
    rules::ListStart[1] = 0;
    engine::UpdateBestLine(3);
    EXPECT_EQ(rules::MoveStack[3].From, engine::PrincipalVariation[1][1].From);
    EXPECT_EQ(85, engine::PrincipalVariation[1][2].From);
    EXPECT_EQ(27, engine::PrincipalVariation[1][3].From);
    EXPECT_EQ(0, engine::PrincipalVariation[1][4].From);
    EXPECT_EQ(9, engine::PrincipalVariation[1][5].From);
    // Ply is global, so it is put back for the tests that follow.
    rules::Ply = 0;
}

TEST(Search, PickNextMoveTakesTheFirstOfTheHighestScores) {
    engine_test::FreshGame();
    rules::GenerateMoves(1);
    rules::MoveStack[4].Score = 7;
    rules::MoveStack[9].Score = 7;
    rules::MoveStack[2].Score = 3;
    rules::MoveStack[7].Score = -5;
    engine::StartPicking();
    EXPECT_EQ(4, engine::PickNextMove());
    EXPECT_EQ(9, engine::PickNextMove());
    EXPECT_EQ(2, engine::PickNextMove());
    // A picked move's score is overwritten with this marker, which keeps it from being picked
    // twice; the original score is lost.
    EXPECT_EQ(engine::TriedMoveScore, rules::MoveStack[4].Score);
    EXPECT_EQ(0, engine::PickNextMove());
    EXPECT_EQ(1, engine::PickNextMove());
    // Five of the twenty moves are gone by now. These fourteen picks use up the remaining zeros,
    // leaving only index 7 with its -5.
    for (int k = 5; k < rules::ListStart[1] - 1; ++k) {
        engine::PickNextMove();
    }
    EXPECT_EQ(7, engine::PickNextMove());
    EXPECT_EQ(-1, engine::PickNextMove());
}

// The search line's repetition test near the root writes PositionHistory entries; those of the
// game must be as before when the think is over.
TEST(Search, GameRepetitionEntriesSurviveAThink) {
    ASSERT_TRUE(engine_test::PlayGameMoves("e2e4 e7e5 g1f3 b8c6 f3g1 c6b8 g1f3 b8c6"));
    const int count = rules::ReversibleCount;
    // Only the six knight moves count; the pawn moves before them cannot be reversed.
    ASSERT_EQ(6, count);
    rules::BoardArray before[8];
    std::memcpy(before, rules::PositionHistory, sizeof before);
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = 3;
    // A book move would end the think without a search, and the entries would go untested.
    screen::BookEnabled = false;
    record::Think();
    // Compares entries 1 to 6, one for each reversible move; the eight saved boards leave room for
    // them.
    EXPECT_EQ(0, std::memcmp(before[1], rules::PositionHistory[1], count * sizeof before[0]));
}

}  // namespace
