#include "uci/perft.h"

#include <gtest/gtest.h>

#include <cstring>

#include "rules/game_state.h"

namespace {

TEST(Perft, InitialPositionCountsAndBoardRestored) {
    const std::int64_t expected[] = {20, 400, 8902, 197281};
    for (int depth = 1; depth <= 4; ++depth) {
        rules::NewGame();
        EXPECT_EQ(expected[depth - 1], uci::Perft(depth)) << depth;
        EXPECT_EQ(0, std::memcmp(rules::Board, rules::InitialBoard, sizeof rules::Board));
        EXPECT_EQ(0, rules::Ply);
        EXPECT_EQ(0, rules::HistoryIndex);
    }
}

}  // namespace
