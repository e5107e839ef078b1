/*
 * Checks the capture generator against the full one: throughout a small tree of positions below
 * each FEN, both must give the same entries in the same order. CompareBelow runs both generators
 * on the shared global position, then makes and unmakes moves to reach the next ply. A fatal
 * assertion returns from one call only, so the callers test for failure after each move and each
 * FEN to stop the whole walk.
 */
#include "rules/capture_gen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/fen.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "rules/piece_sets.h"
#include "tests/rules/position_fixture.h"

namespace {

using rules::Move;

std::vector<Move> FullGeneratorCaptures() {
    rules::GenerateMoves(0);
    std::vector<Move> list;
    for (const Move& m : rules_test::ListedMoves()) {
        if (m.Castling == rules::NoCastling) {
            list.push_back(m);
        }
    }
    return list;
}

// Castling and Score are left out of the text, so a difference in those fields does not fail the
// comparison.
std::string Describe(const Move& m) {
    return std::to_string(m.From) + "-" + std::to_string(m.To) + " x" + std::to_string(m.Captured) +
           " =" + std::to_string(m.Promotion) + " ep" + std::to_string(m.EpSquare);
}

// Compares the two lists here and, for plies more plies, below every pseudo-legal move; counts
// the positions compared.
void CompareBelow(int plies, const std::string& fen, int& compared) {
    const std::vector<Move> expected = FullGeneratorCaptures();
    rules::GenerateCaptures();
    const std::vector<Move> listed = rules_test::ListedMoves();
    ++compared;
    // The sizes must agree first, because the loop below indexes both lists by the length of one.
    ASSERT_EQ(expected.size(), listed.size()) << fen << " at ply " << rules::Ply;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        ASSERT_EQ(Describe(expected[i]), Describe(listed[i])) << fen << " entry " << i;
    }
    if (plies == 0) {
        return;
    }
    // The full list is generated again because GenerateCaptures ran last, and the walk also has to
    // go through quiet moves.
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

// Two plies of pseudo-legal moves reach kings left to be taken, promotions by both sides with
// and without a capture, en-passant captures from either side and pieces on every edge.
TEST(CaptureGeneration, ListsTheFullGeneratorsCapturesInItsOrder) {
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
        // With two plies the count is 1 for the root plus one per first move and per second move,
        // so a walk that hardly moved would fail here.
        EXPECT_GT(compared, 100) << fen;
    }
}

}  // namespace
