// The evaluation keeps the pawn structure's terms in a table and reads the rest from piece
// lists; in every position it must give exactly what the terms recomputed from the board give.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/evaluate.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/evaluation_reference.h"

namespace {

std::uint32_t Seed;

int RandomBelow(int n) {
    Seed = Seed * 1664525u + 1013904223u;
    return static_cast<int>((Seed >> 8) % static_cast<std::uint32_t>(n));
}

std::vector<int> LegalMoves() {
    std::vector<int> legal;
    rules::GenerateMoves(1);
    const rules::Side mover = rules::SideToMove;
    for (int i = rules::ListStart[0]; i < rules::ListStart[1]; ++i) {
        rules::MakeMove(i);
        const rules::Square king =
            mover == rules::White ? rules::WhiteKingSquare : rules::BlackKingSquare;
        if (rules::IsAttacked(king, static_cast<rules::Side>(-mover)) == 0) {
            legal.push_back(i);
        }
        rules::UnmakeMove(i);
    }
    return legal;
}

// Captures three times in four when there are any, so that games reach every phase.
int ChooseMove(const std::vector<int>& legal) {
    std::vector<int> captures;
    for (const int i : legal) {
        if (rules::MoveStack[i].Captured != 0) {
            captures.push_back(i);
        }
    }
    if (!captures.empty() && RandomBelow(4) != 0) {
        return captures[static_cast<std::size_t>(RandomBelow(static_cast<int>(captures.size())))];
    }
    return legal[static_cast<std::size_t>(RandomBelow(static_cast<int>(legal.size())))];
}

// Kings with at most one knight or bishop each: drawn before any term is counted.
bool KingsAndOneMinorEach() {
    int minors[2] = {0, 0};
    for (int s = 21; s <= 98; ++s) {
        const int p = rules::Board[s];
        const int type = p < 0 ? -p : p;
        if (p == 0 || p == rules::OffBoard || type == rules::King) {
            continue;
        }
        if ((type != rules::Knight && type != rules::Bishop) || ++minors[p > 0 ? 0 : 1] > 1) {
            return false;
        }
    }
    return true;
}

// The value the terms recomputed from the board give; false when Evaluate returns early anyway.
bool ReferenceValue(int& value) {
    const int p = rules::NonPawnMaterial[rules::Ply];
    if (rules::ReversibleCount >= 50 || (p <= 700 && KingsAndOneMinorEach())) {
        return false;
    }
    const int h = evaluation_reference::ReferencePositionalSum(p, rules::SideToMove);
    value = rules::MaterialBalance[rules::Ply] + (rules::SideToMove == rules::White ? h : -h);
    return true;
}

TEST(EvaluationCache, EqualsTheTermsRecomputedFromTheBoardInRandomGames) {
    Seed = 12345;
    int compared = 0;
    int endgames = 0;
    int pawnEndings = 0;
    for (int game = 0; game < 80; ++game) {
        engine_test::FreshGame();
        for (int ply = 0; ply < 180; ++ply) {
            const std::vector<int> legal = LegalMoves();
            if (legal.empty()) {
                break;
            }
            rules::MakeMove(ChooseMove(legal));
            rules::CollapseRoot();
            engine_test::RaiseToPly(3);
            int expected = 0;
            if (ReferenceValue(expected)) {
                ASSERT_EQ(expected, engine::Evaluate(-engine::ScoreLimit, engine::ScoreLimit,
                                                     rules::SideToMove))
                    << "game " << game << " ply " << ply;
                ++compared;
                endgames += rules::NonPawnMaterial[rules::Ply] < 2700;
                pawnEndings += rules::NonPawnMaterial[rules::Ply] == 0;
            }
            rules::Ply = 0;
        }
    }
    EXPECT_GT(compared, 5000);
    EXPECT_GT(endgames, 1000);
    EXPECT_GT(pawnEndings, 100);
}

}  // namespace
