#include "engine/strong_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ladder.h"
#include "engine/level.h"
#include "engine/score.h"
#include "engine/search.h"
#include "engine/think.h"
#include "engine/think_observer.h"
#include "engine/transposition.h"
#include "platform/headless/headless.h"
#include "record/think.h"
#include "rules/game_state.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "tests/engine/engine_fixture.h"

namespace {

using rules_test::SetUpPieces;
using rules_test::Sq;

using namespace rules_test::pieces;

class StrongSearch : public ::testing::Test {
   protected:
    void SetUp() override {
        platform::UseHeadless();
        platform::HeadlessReset();
        engine::ResetEngine();
        engine_test::FreshGame();
        screen::BookEnabled = false;
        screen::InfoOn = false;
    }
    void TearDown() override {
        engine::ResetEngine();
    }

    // The ladder at elo for the next thinks, limited by its node budget only.
    static void PlayLadder(std::int16_t elo) {
        engine::LevelMode = engine::LevelElo;
        engine::SearchDepth = engine::MaxSearchDepth;
        engine::Strength = elo;
        engine::StrengthOnClock = false;
    }

    // Full strength to a fixed depth.
    static void PlayTop(std::int16_t depth) {
        engine::LevelMode = engine::LevelFixedDepth;
        engine::SearchDepth = depth;
        engine::Strength = engine::MostElo;
        engine::StrengthOnClock = true;
    }

    // The computer plays both sides at elo for plies half-moves from the position after line.
    static std::string PlayedGame(std::int16_t elo, const std::string& line, int plies) {
        engine_test::PlayGameMoves(line);
        PlayLadder(elo);
        screen::BookEnabled = false;
        const std::string before = rules::GameMoveText;
        for (int k = 0; k < plies && !rules::GameOver; ++k) {
            record::Think();
        }
        return rules::GameMoveText.substr(before.size());
    }
};

constexpr char Opening[] = "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6";

// A ladder game depends on the position and the seed alone: the same again after a fresh
// program, whatever the tables held, and another game from another seed.
TEST_F(StrongSearch, SameSeedSameGameOtherSeedOtherGame) {
    for (std::int16_t elo : {engine::LeastElo, std::int16_t{1700}}) {
        const std::string first = PlayedGame(elo, Opening, 12);
        engine::SetHashSize(engine::LeastHashMegabytes);
        const std::string again = PlayedGame(elo, Opening, 12);
        EXPECT_EQ(first, again) << elo;
        EXPECT_EQ(48u, first.size()) << elo;
        engine::StrengthSeed = engine::DefaultStrengthSeed + 1;
        EXPECT_NE(first, PlayedGame(elo, Opening, 12)) << elo;
        engine::StrengthSeed = engine::DefaultStrengthSeed;
        engine::SetHashSize(engine::DefaultHashMegabytes);
    }
}

std::int32_t FirstIterationNodes;

void RecordFirstIteration(std::int16_t depth, std::int16_t) {
    if (depth == 1) {
        FirstIterationNodes = engine::NodeCount;
    }
}

// A level's think ends where its budget does, or where its first iteration ends if that took
// more; the top on the clock has no budget.
TEST_F(StrongSearch, NodeBudgetHolds) {
    engine::Observer.IterationDone = RecordFirstIteration;
    for (std::int16_t elo : {800, 1100, 1500, 1900, 2000}) {
        engine_test::PlayGameMoves(Opening);
        PlayLadder(elo);
        screen::BookEnabled = false;
        record::Think();
        const auto budget = static_cast<std::int32_t>(engine::LadderFor(elo).Nodes);
        EXPECT_EQ(std::max(budget, FirstIterationNodes), engine::NodeCount) << elo;
    }
    engine_test::PlayGameMoves(Opening);
    PlayTop(5);
    screen::BookEnabled = false;
    record::Think();
    EXPECT_EQ(5, engine::IterationDepth());
    EXPECT_LT(FirstIterationNodes, engine::NodeCount);
    EXPECT_EQ(11, rules::HistoryIndex);
}

// The strong search's tree, node for node: a change meant only to make it faster must leave
// these counts (and so every ladder level's play under its budget) as they are.
TEST_F(StrongSearch, FixedDepthNodeSignature) {
    const struct {
        const char* Line;
        std::int16_t Depth;
        std::int32_t Nodes;
    } cases[] = {
        {"", 8, 49880},
        {Opening, 7, 158962},
        {"e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1", 7, 28597},
        {"g1f3 d7d5 d2d4 b8d7 e2e3 c7c6 f1d3 c6c5 d4c5 d8a5 b1c3 a5c5 e1g1 e7e5 d3b5 e5e4 f3e5 "
         "g8f6 e5d7 c8d7 b5d7 e8d7 f2f3 e4f3 f1f3 d7c7 f3f6 g7f6 c3d5 c7b8 d5f6 c5d6 d1d4 b8c8 "
         "f6e4 d6d4 e3d4 c8c7 c1f4 c7c6",
         9, 110717},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(engine_test::PlayGameMoves(c.Line)) << c.Line;
        screen::BookEnabled = false;
        PlayTop(c.Depth);
        engine::ClearStrongSearch();
        record::Think();
        EXPECT_EQ(c.Nodes, engine::NodeCount) << c.Line;
    }
}

TEST_F(StrongSearch, LadderStepsGrowAndSharpenWithTheNumber) {
    engine::LadderStep last = engine::LadderFor(engine::LeastElo);
    EXPECT_GT(last.Noise, 0);
    EXPECT_GT(last.RootMargin, 0);
    for (int elo = engine::LeastElo + 50; elo <= engine::MostElo; elo += 50) {
        const engine::LadderStep step = engine::LadderFor(static_cast<std::int16_t>(elo));
        EXPECT_GT(step.Nodes, last.Nodes) << elo;
        EXPECT_LE(step.Noise, last.Noise) << elo;
        EXPECT_LE(step.RootMargin, last.RootMargin) << elo;
        last = step;
    }
    EXPECT_EQ(0, last.Noise);
    EXPECT_EQ(0, last.RootMargin);
    EXPECT_EQ(engine::LadderFor(engine::LeastElo).Nodes, engine::LadderFor(100).Nodes);
}

// The lowest level picks among moves of about equal value, never one that leaves a piece to be
// taken: the knight on h5 attacked by a pawn moves away under every seed.
TEST_F(StrongSearch, LowestLevelNeverLeavesAPieceHanging) {
    int moves[120] = {};
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        SetUpPieces({{"g1", K},
                     {"h5", N},
                     {"a2", P},
                     {"b2", P},
                     {"c2", P},
                     {"f2", P},
                     {"g2", P},
                     {"h2", P},
                     {"e1", R},
                     {"g8", -K},
                     {"g6", -P},
                     {"a7", -P},
                     {"b7", -P},
                     {"c7", -P},
                     {"f7", -P},
                     {"h7", -P},
                     {"d8", -R}},
                    rules::White);
        PlayLadder(engine::LeastElo);
        engine::StrengthSeed = seed;
        record::Think();
        const rules::Move played = rules::GameRecord[1];
        EXPECT_EQ(Sq("h5"), played.From) << seed << " " << played.To;
        ++moves[played.To];
    }
    int different = 0;
    for (int count : moves) {
        different += count > 0;
    }
    EXPECT_GE(different, 2);  // a choice, not always the one best move
}

// Full strength finds what a search must: mates and won material, through the table.
TEST_F(StrongSearch, FullStrengthFindsMatesAndWinsMaterial) {
    const struct {
        std::initializer_list<rules_test::Placed> Pieces;
        rules::Side Side;
        const char* From;
        const char* To;
        int Score;  // 0: only the move is checked
    } cases[] = {
        // Back-rank mate by the rook on a1.
        {{{"g1", K}, {"a1", R}, {"g8", -K}, {"f7", -P}, {"g7", -P}, {"h7", -P}},
         rules::White,
         "a1",
         "a8",
         engine::MateValue - 2},
        // Mate in two with the rooks (Rb7 or Ra7 first): only the score is checked.
        {{{"h1", K}, {"a1", R}, {"b2", R}, {"h8", -K}},
         rules::White,
         nullptr,
         nullptr,
         engine::MateValue - 4},
        // The knight's fork of king and queen.
        {{{"b1", K}, {"e4", N}, {"a2", P}, {"b2", P}, {"g8", -K}, {"e8", -Q}, {"h7", -P}},
         rules::White,
         "e4",
         "f6",
         0},
    };
    for (const auto& c : cases) {
        SetUpPieces(c.Pieces, c.Side);
        PlayTop(6);
        record::Think();
        const rules::Move played = rules::GameRecord[1];
        if (c.From != nullptr) {
            EXPECT_EQ(Sq(c.From), played.From) << c.From;
            EXPECT_EQ(Sq(c.To), played.To) << c.To;
        }
        if (c.Score != 0) {
            EXPECT_EQ(c.Score, engine::LastScore) << c.Score;
        }
    }
}

TEST_F(StrongSearch, NoLegalMoveEndsTheGame) {
    const struct {
        std::initializer_list<rules_test::Placed> Pieces;
    } cases[] = {
        {{{"g1", K}, {"a8", R}, {"g8", -K}, {"f7", -P}, {"g7", -P}, {"h7", -P}}},
        {{{"f7", K}, {"g6", Q}, {"h8", -K}}},
    };
    for (const auto& c : cases) {
        SetUpPieces(c.Pieces, rules::Black);
        PlayLadder(1300);
        record::Think();
        EXPECT_TRUE(rules::GameOver);
        EXPECT_EQ(0, rules::HistoryIndex);
    }
}

}  // namespace
