#include "engine/transposition.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/fen.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"

namespace {

// The keys a move's child is looked up by, read before the move is made, are those of the
// position after it, here and below every pseudo-legal move for plies more plies.
void CompareKeysBelow(int plies, const std::string& fen) {
    rules::GenerateMoves(1);
    const std::uint64_t board = engine::BoardKey();
    for (int i = rules::ListStart[rules::Ply]; i < rules::ListStart[rules::Ply + 1]; ++i) {
        const std::uint64_t boardAfter = board ^ engine::MoveKey(i);
        const std::uint64_t rightsAfter = engine::RightsKeyAfter(i);
        const rules::Move m = rules::MoveStack[i];
        rules::MakeMove(i);
        const std::string where = fen + " ply " + std::to_string(rules::Ply) + " move " +
                                  std::to_string(m.From) + "-" + std::to_string(m.To);
        ASSERT_EQ(engine::BoardKey(), boardAfter) << where;
        ASSERT_EQ(engine::RightsKey(), rightsAfter) << where;
        if (plies > 1) {
            CompareKeysBelow(plies - 1, fen);
        }
        rules::UnmakeMove(i);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// Castling rights lost by king and rook moves and by captures on a rook's square, double steps
// that give an en-passant square and en-passant captures, for both sides.
TEST(TranspositionKeys, KeysReadBeforeAMoveAreThoseAfterIt) {
    const char* const fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/1b4bq/8/8/8/8/7B/R3K2R b KQkq - 0 1",
        "4k3/8/8/8/1pP5/8/8/R3K2R b KQ c3 0 1",
    };
    for (const char* fen : fens) {
        rules::FenPosition position;
        ASSERT_EQ(rules::FenFault::FenOk, rules::ParseFenText(fen, position)) << fen;
        rules::NewGame();
        rules::SetFenPosition(position);
        CompareKeysBelow(2, fen);
        if (HasFatalFailure()) {
            return;
        }
    }
}

}  // namespace
