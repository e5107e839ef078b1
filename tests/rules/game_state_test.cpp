/*
 * Checks the global game state directly: the values NewGame sets, how CollapseRoot turns ply one
 * into the new root, and when TestRepetition reports a repetition. The tests write to the shared
 * arrays by hand instead of making moves, so each begins with NewGame to clear what an earlier one
 * left.
 */
#include "rules/game_state.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(GameState, NewGameSetsTheInitialPosition) {
    rules::NewGame();
    EXPECT_EQ(0, std::memcmp(rules::Board, rules::InitialBoard, sizeof rules::Board));
    EXPECT_EQ(rules::White, rules::SideToMove);
    EXPECT_EQ(rules::White, rules::RootSide);
    // Squares count from 21 for a1, plus 1 per file and 10 per rank: e1 is 25 and e8 is 95.
    EXPECT_EQ(25, rules::WhiteKingSquare);
    EXPECT_EQ(95, rules::BlackKingSquare);
    EXPECT_EQ(6500, rules::NonPawnMaterial[0]);
    EXPECT_EQ(0, rules::MaterialBalance[0]);
    EXPECT_EQ(0, rules::Ply);
    EXPECT_EQ(0, rules::HistoryIndex);
    EXPECT_EQ(0, rules::ReversibleCount);
    EXPECT_TRUE(rules::GameMoveText.empty());
    EXPECT_FALSE(rules::GameOver || rules::FiftyMoveDraw || rules::RepetitionDraw ||
                 rules::RepetitionFound);
    EXPECT_TRUE(rules::BoardIsOk());
}

TEST(GameState, CollapseRootCarriesThreeArraysFromPlyOne) {
    rules::NewGame();
    // At ply 0 there is nothing to carry down, so the root values must stay as they are.
    rules::CollapseRoot();
    EXPECT_EQ(0, rules::Ply);
    EXPECT_EQ(6500, rules::NonPawnMaterial[0]);
    rules::Ply = 1;
    rules::EpTarget[1] = 45;
    rules::MaterialBalance[1] = -100;
    rules::NonPawnMaterial[1] = 6000;
    rules::CollapseRoot();
    EXPECT_EQ(0, rules::Ply);
    EXPECT_EQ(45, rules::EpTarget[0]);
    EXPECT_EQ(-100, rules::MaterialBalance[0]);
    EXPECT_EQ(6000, rules::NonPawnMaterial[0]);
}

// The knights go out and back after a pawn move; each entry is the board at that count.
TEST(GameState, RepetitionIsFoundAtCountNineNotEight) {
    rules::NewGame();
    // In order: g8-f6, g1-f3, f6-g8, f3-g1. The boards at counts 1, 5 and 9 are equal, which makes
    // 9 the third occurrence. Counts 4 and 8 equal the board after the pawn move, but that one is
    // not saved here, so 8 is just the second.
    const rules::Square knightPath[4][2] = {{97, 76}, {27, 46}, {76, 97}, {46, 27}};
    rules::Board[35] = 0;
    rules::Board[55] = rules::Pawn;
    bool foundAt[10] = {};
    for (int count = 1; count <= 9; ++count) {
        const auto& step = knightPath[(count - 1) % 4];
        rules::Board[step[1]] = rules::Board[step[0]];
        rules::Board[step[0]] = 0;
        rules::ReversibleCount = static_cast<std::uint8_t>(count);
        rules::SavePosition(count);
        rules::TestRepetition();
        foundAt[count] = rules::RepetitionFound;
    }
    for (int count = 1; count <= 8; ++count) {
        EXPECT_FALSE(foundAt[count]) << count;
    }
    EXPECT_TRUE(foundAt[9]);
}

TEST(GameState, ShortHistoriesNeverRepeat) {
    rules::NewGame();
    for (int k = 1; k <= 4; ++k) {
        rules::SavePosition(k);
    }
    // All four saved boards are identical, so equal boards alone must not be enough with so short
    // a count.
    rules::ReversibleCount = 4;
    rules::TestRepetition();
    EXPECT_FALSE(rules::RepetitionFound);
}

}  // namespace
