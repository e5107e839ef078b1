/*
 * Checks the generated move lists entry by entry: their order, the fields of each move, and which
 * castlings are offered. Positions come from the fixture, which writes the rules module's global
 * board, so each test sets up its own position first. Played moves go through Play, and the lists
 * are then read at whatever ply the game has reached. Depth 1 asks for the full list; depth 0 asks
 * for the short one with captures, promotions and castling.
 */
#include "rules/movegen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "rules/game_state.h"
#include "rules/make_move.h"
#include "tests/rules/position_fixture.h"

namespace {

using rules::Move;
using rules_test::Play;
using rules_test::Sq;

using namespace rules_test::pieces;

// Returns a copy of the list, so a later call that overwrites the move stack at this ply leaves
// earlier results intact.
std::vector<Move> Generate(int depth) {
    rules::GenerateMoves(static_cast<std::int16_t>(depth));
    return rules_test::ListedMoves();
}

bool HasCastling(const std::vector<Move>& list, int type) {
    for (const Move& m : list) {
        if (m.Castling == type) {
            return true;
        }
    }
    return false;
}

class MoveGeneration : public ::testing::Test {};

TEST_F(MoveGeneration, InitialPositionListsTwentyMovesInOrder) {
    rules::NewGame();
    const char* expected[20][2] = {{"b1", "a3"}, {"b1", "c3"}, {"g1", "f3"}, {"g1", "h3"},
                                   {"a2", "a3"}, {"a2", "a4"}, {"b2", "b3"}, {"b2", "b4"},
                                   {"c2", "c3"}, {"c2", "c4"}, {"d2", "d3"}, {"d2", "d4"},
                                   {"e2", "e3"}, {"e2", "e4"}, {"f2", "f3"}, {"f2", "f4"},
                                   {"g2", "g3"}, {"g2", "g4"}, {"h2", "h3"}, {"h2", "h4"}};
    const std::vector<Move> list = Generate(1);
    ASSERT_EQ(20u, list.size());
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Sq(expected[i][0]), list[i].From) << i;
        EXPECT_EQ(Sq(expected[i][1]), list[i].To) << i;
        // Squares count ten to a rank, so a pawn's double step adds 20. It records the square it
        // jumped over: e2-e4 goes from 35 to 55 and notes 45, which is e3. Other moves here carry
        // 0.
        const bool doubleStep = list[i].To - list[i].From == 20;
        EXPECT_EQ(doubleStep ? list[i].From + 10 : 0, list[i].EpSquare) << i;
    }
    // The list of ply 0 ends where that of ply 1 starts, so this entry is also the move count.
    EXPECT_EQ(20, rules::ListStart[1]);
    EXPECT_TRUE(Generate(0).empty());
}

TEST_F(MoveGeneration, PromotionsComeInFoursQueenFirst) {
    rules_test::SetUpPieces({{"g7", P}, {"h8", -R}, {"f8", -N}, {"a1", K}, {"a8", -K}},
                            rules::White);
    struct Expected {
        const char* To;
        int Captured;
    };
    const Expected expected[3] = {{"g8", 0}, {"h8", R}, {"f8", N}};
    const int promotions[4] = {Q, N, B, R};
    // Depth 0 must list the plain promotion on g8 as well, although nothing is taken there.
    for (const int depth : {1, 0}) {
        std::vector<Move> pawnMoves;
        for (const Move& m : Generate(depth)) {
            if (m.From == Sq("g7")) {
                pawnMoves.push_back(m);
            }
        }
        ASSERT_EQ(12u, pawnMoves.size()) << "depth " << depth;
        // Four moves for each target: entry 5 has 5 / 4 = 1, the capture on h8, and 5 % 4 = 1, the
        // knight.
        for (int i = 0; i < 12; ++i) {
            const Expected& e = expected[i / 4];
            EXPECT_EQ(Sq(e.To), pawnMoves[i].To) << i;
            EXPECT_EQ(e.Captured, pawnMoves[i].Captured) << i;
            EXPECT_EQ(promotions[i % 4], pawnMoves[i].Promotion) << i;
        }
    }
}

TEST_F(MoveGeneration, EnPassantComesAfterPieceMovesAndBeforeCastling) {
    rules_test::SetUpPieces({{"e1", K}, {"h1", R}, {"e5", P}, {"d7", -P}, {"e8", -K}},
                            rules::Black);
    Play("d7", "d5");
    EXPECT_EQ(Sq("d6"), rules::EpTarget[rules::Ply]);
    const std::vector<Move> list = Generate(1);
    ASSERT_GE(list.size(), 2u);
    const Move& ep = list[list.size() - 2];
    EXPECT_EQ(Sq("e5"), ep.From);
    EXPECT_EQ(Sq("d6"), ep.To);
    EXPECT_EQ(1, ep.Captured);
    // For an en-passant capture EpSquare is where the taken pawn stands, not the square the
    // capturing pawn lands on.
    EXPECT_EQ(Sq("d5"), ep.EpSquare);
    EXPECT_EQ(rules::KingSideCastling, list.back().Castling);
    const std::vector<Move> captures = Generate(0);
    // The second entry is the castling, which depth 0 lists too.
    ASSERT_EQ(2u, captures.size());
    EXPECT_EQ(Sq("d6"), captures[0].To);
}

TEST_F(MoveGeneration, CastlingRefusedAfterAPieceWentAndCameBack) {
    struct Case {
        const char* From;
        const char* To;
        bool KingSide;
        bool QueenSide;
    };
    // A rook's trip costs the castling on its own side only, the king's trip costs both.
    const Case cases[] = {
        {"a1", "a2", true, false}, {"h1", "h2", false, true}, {"e1", "f1", false, false}};
    for (const Case& c : cases) {
        rules_test::SetUpPieces({{"e1", K}, {"a1", R}, {"h1", R}, {"e8", -K}}, rules::White);
        Play(c.From, c.To);
        // The black king steps away and back, so that White is to move again with all pieces on
        // their first squares. Only the moves made in between can then rule castling out.
        Play("e8", "d8");
        Play(c.To, c.From);
        Play("d8", "e8");
        const std::vector<Move> list = Generate(1);
        EXPECT_EQ(c.KingSide, HasCastling(list, rules::KingSideCastling)) << c.From << c.To;
        EXPECT_EQ(c.QueenSide, HasCastling(list, rules::QueenSideCastling)) << c.From << c.To;
    }
}

TEST_F(MoveGeneration, QueenSideCastlingMayCrossAnAttackedB1ButNotD1) {
    struct Case {
        const char* Attacker;
        bool QueenSide;
    };
    // Rooks on b8, d8 and c8 look down open files at b1, d1 and c1. The king crosses d1 and lands
    // on c1, while b1 is passed by the rook alone.
    for (const Case& c : {Case{"b8", true}, Case{"d8", false}, Case{"c8", false}}) {
        rules_test::SetUpPieces({{"e1", K}, {"a1", R}, {c.Attacker, -R}, {"h8", -K}}, rules::White);
        EXPECT_EQ(c.QueenSide, HasCastling(Generate(1), rules::QueenSideCastling)) << c.Attacker;
        EXPECT_EQ(c.QueenSide, HasCastling(Generate(0), 2)) << c.Attacker;
    }
}

// The guard cannot fire in play; forced, it ends the program with its console line and 0.
TEST_F(MoveGeneration, FullMoveStackEndsTheProgramWithItsMessage) {
    rules::NewGame();
    // Five free entries are too few for the twenty moves of the initial position.
    rules::ListStart[0] = rules::MoveStackSize - 5;
    // The block runs in a child process, and the text is matched against its standard error, hence
    // standard output is sent there first.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            rules::GenerateMoves(1);
        },
        ::testing::ExitedWithCode(0), "FEHLER: Zugstapel");
    // The child's exit leaves this process with the altered start index, so it is put back.
    rules::ListStart[0] = 0;
}

}  // namespace
