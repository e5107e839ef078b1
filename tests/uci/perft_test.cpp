/*
 * Checks the move counts against known totals, once through "go perft" lines sent to the front end
 * and once by calling uci::Perft directly. Both ways also check that counting, which makes and
 * unmakes every move, leaves the position as it found it: the first compares FEN strings, the
 * second the raw rules globals.
 */
#include "uci/perft.h"

#include <gtest/gtest.h>

#include <cstring>

#include "rules/game_state.h"
#include "tests/uci/uci_fixture.h"

namespace {

using uci_test::UciTest;

struct PerftCase {
    const char* Position;
    // Entry depth - 1 holds the count for a depth, and the length of the list sets how deep the
    // position is counted.
    std::vector<std::int64_t> Nodes;  // depth 1, 2, ...
};

// Castling, en passant, promotions and pins, each in several positions.
const PerftCase Cases[] = {
    {"startpos", {20, 400, 8902, 197281}},
    {"fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", {48, 2039, 97862}},
    {"fen 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812, 43238, 674624}},
    {"fen r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467}},
    {"fen rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379}},
    {"fen r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
     {46, 2079, 89890}},
};

TEST_F(UciTest, PerftCountsThroughTheFrontEnd) {
    for (const PerftCase& c : Cases) {
        Send(std::string("position ") + c.Position);
        const std::string fen = Fen();
        for (std::size_t depth = 1; depth <= c.Nodes.size(); ++depth) {
            const std::vector<std::string> lines = Send("go perft " + std::to_string(depth));
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ("Nodes searched: " + std::to_string(c.Nodes[depth - 1]), lines.back())
                << c.Position << " depth " << depth;
            std::int64_t sum = 0;
            // Every line but the last holds one count after ": ", and together they must add up to
            // the total.
            for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
                sum += std::stoll(lines[i].substr(lines[i].find(": ") + 2));
            }
            EXPECT_EQ(c.Nodes[depth - 1], sum) << c.Position;
        }
        EXPECT_EQ(fen, Fen()) << c.Position;
    }
}

// About nine million leaves: a fraction of a second in a release build, half a minute with
// the debug checks after every make and unmake.
TEST_F(UciTest, PerftDeepCounts) {
#ifndef NDEBUG
    GTEST_SKIP() << "the deep counts run in release builds";
#endif
    EXPECT_EQ("Nodes searched: 4865609", Send("go perft 5").back());
    Send("position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    EXPECT_EQ("Nodes searched: 4085603", Send("go perft 4").back());
}

TEST(Perft, LeavesTheGameStateAsItWas) {
    // The direct call works on whatever the globals hold, so the start position is set up first.
    rules::NewGame();
    EXPECT_EQ(197281, uci::Perft(4));
    EXPECT_EQ(0, std::memcmp(rules::Board, rules::InitialBoard, sizeof rules::Board));
    EXPECT_EQ(0, rules::Ply);
    EXPECT_EQ(0, rules::HistoryIndex);
    EXPECT_EQ(0, rules::ReversibleCount);
    // The counts must be back at zero, so a move unmade only in part shows here even if the board
    // looks right.
    for (int s = 0; s < 99; ++s) {
        ASSERT_EQ(0, rules::TouchCount[s]) << s;
    }
}

}  // namespace
