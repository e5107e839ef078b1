#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/capture_gen.h"
#include "rules/fen.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "rules/piece_sets.h"
#include "tests/rules/position_fixture.h"

namespace {

using rules::Move;

// The moves of GenerateMoves(depth) that are quiet (nothing taken or promoted) or not.
std::vector<Move> FullGeneratorMoves(int depth, bool quiet) {
    rules::GenerateMoves(static_cast<std::int16_t>(depth));
    std::vector<Move> list;
    for (const Move& m : rules_test::ListedMoves()) {
        if ((m.Captured == 0 && m.Promotion == 0) == quiet) {
            list.push_back(m);
        }
    }
    return list;
}

std::string Describe(const Move& m) {
    return std::to_string(m.From) + "-" + std::to_string(m.To) + " x" + std::to_string(m.Captured) +
           " =" + std::to_string(m.Promotion) + " ep" + std::to_string(m.EpSquare);
}

void ExpectSameList(const std::vector<Move>& expected, const Move* listed, int count,
                    const std::string& where) {
    ASSERT_EQ(static_cast<int>(expected.size()), count) << where;
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(Describe(expected[i]), Describe(listed[i])) << where << " entry " << i;
    }
}

// Compares the lists here and, for plies more plies, below every pseudo-legal move; counts the
// positions compared.
void CompareBelow(int plies, const std::string& fen, int& compared) {
    const std::vector<Move> captures = FullGeneratorMoves(0, false);
    const std::vector<Move> quiets = FullGeneratorMoves(1, true);
    const std::string where = fen + " at ply " + std::to_string(rules::Ply);
    const int start = rules::ListStart[rules::Ply];
    rules::GenerateCaptures();
    const int middle = rules::ListStart[rules::Ply + 1];
    ExpectSameList(captures, &rules::MoveStack[start], middle - start, where + " captures");
    rules::GenerateQuiets();
    const int end = rules::ListStart[rules::Ply + 1];
    ExpectSameList(captures, &rules::MoveStack[start], middle - start, where + " kept");
    ExpectSameList(quiets, &rules::MoveStack[middle], end - middle, where + " quiets");
    EXPECT_EQ(end, rules::MoveCount) << where;
    ++compared;
    if (testing::Test::HasFatalFailure() || plies == 0) {
        return;
    }
    rules::GenerateMoves(1);
    for (int i = rules::ListStart[rules::Ply]; i < rules::ListStart[rules::Ply + 1]; ++i) {
        rules::MakeMove(i);
        CompareBelow(plies - 1, fen, compared);
        rules::UnmakeMove(i);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// The capture list is GenerateMoves(0)'s without castling, the quiet list put after it the rest
// of GenerateMoves(1)'s, each in the full generator's order. Two plies of pseudo-legal moves
// reach kings left to be taken, promotions by both sides with and without a capture,
// en-passant captures from either side, castling both ways and pieces on every edge.
TEST(SplitGeneration, CapturesAndQuietMovesKeepTheFullGeneratorsOrder) {
    const char* const fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "4k3/1P4Pp/8/3pP3/5pPp/8/pp6/R3K2R b KQ g3 0 1",
        "7k/3N2qp/b5r1/2p1Qn2/1pPp4/1P1P2B1/6PK/R3R3 b - c3 0 1",
    };
    for (const char* fen : fens) {
        rules::FenPosition position;
        ASSERT_EQ(rules::FenFault::FenOk, rules::ParseFenText(fen, position)) << fen;
        rules::NewGame();
        rules::SetFenPosition(position);
        rules::IndexPieces();
        int compared = 0;
        CompareBelow(2, fen, compared);
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_GT(compared, 100) << fen;
    }
}

}  // namespace
