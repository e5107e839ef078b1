#include "rules/legal_count.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "rules/fen.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"

namespace {

// The generated moves that leave the mover's king unattacked.
std::vector<int> LegalMoves() {
    rules::GenerateMoves(1);
    std::vector<int> legal;
    for (int i = rules::ListStart[rules::Ply]; i < rules::ListStart[rules::Ply + 1]; ++i) {
        if (rules::IsLegal(i)) {
            legal.push_back(i);
        }
    }
    return legal;
}

// Random games reach checks, double checks, pins, en passant, castling and promotions; in
// every position the count equals the legal generated moves and changes nothing.
TEST(CountLegalMoves, EqualsTheLegalGeneratedMovesInRandomGames) {
    std::uint32_t seed = 2026;
    int positions = 0;
    int inCheck = 0;
    for (int game = 0; game < 150; ++game) {
        rules::NewGame();
        for (int ply = 0; ply < 200; ++ply) {
            rules::CollapseRoot();
            const std::vector<int> legal = LegalMoves();
            rules::BoardArray before;
            std::memcpy(before, rules::Board, sizeof before);
            ASSERT_EQ(static_cast<int>(legal.size()), rules::CountLegalMoves())
                << "game " << game << " ply " << ply;
            ASSERT_EQ(0, std::memcmp(before, rules::Board, sizeof before));
            ++positions;
            inCheck += rules::SideInCheck(rules::SideToMove) ? 1 : 0;
            if (legal.empty() || rules::GameTooLong) {
                break;
            }
            seed = seed * 1664525u + 1013904223u;
            rules::MakeMove(legal[(seed >> 8) % legal.size()]);
        }
    }
    EXPECT_GT(positions, 20000);
    EXPECT_GT(inCheck, 1000);
}

// Pins, a double check, castling and an en passant that empties two squares of the king's rank.
TEST(CountLegalMoves, PinsChecksAndEnPassant) {
    const struct {
        const char* Fen;
        int Expected;
    } cases[] = {
        {"8/8/8/KPp4r/8/8/8/7k w - c6 0 1", 4},        // b5xc6 would open the rank to h5
        {"4k3/8/8/8/8/6b1/5P2/4K3 w - - 0 1", 5},      // the pinned pawn takes its pinner
        {"k3r3/8/8/8/4Q3/8/8/4K3 w - - 0 1", 11},      // the pinned queen slides along the pin
        {"k3r3/8/8/8/8/8/4N3/4K3 w - - 0 1", 4},       // the pinned knight stays
        {"4k3/8/8/8/8/3n4/8/r3K2R w K - 0 1", 2},      // double check: only the king moves
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 26},  // both castlings
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", 26},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", 26},
        {"2r1k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", 25},  // c1 attacked: no long castling
        {"rnbqkbnr/pp1ppppp/8/2pP4/8/8/PPP1PPPP/RNBQKBNR w KQkq c6 0 2", 30},
    };
    for (const auto& c : cases) {
        rules::FenPosition position;
        ASSERT_EQ(rules::FenFault::FenOk, rules::ParseFenText(c.Fen, position)) << c.Fen;
        rules::NewGame();
        rules::SetFenPosition(position);
        EXPECT_EQ(c.Expected, static_cast<int>(LegalMoves().size())) << c.Fen;
        EXPECT_EQ(c.Expected, rules::CountLegalMoves()) << c.Fen;
    }
}

}  // namespace
