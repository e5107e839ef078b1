#include "book/book_building.h"

#include <gtest/gtest.h>

#include "book_scratch.h"
#include "record/game_move.h"
#include "rules/move_entry.h"

namespace {

using BookBuilding = BookScratch;

TEST_F(BookBuilding, AppendGameLineAfterANewGameWritesNoMoves) {
    book::AppendGameLine();
    book::AppendGameLine();
    EXPECT_EQ(" 9999\r\n 9999\r\n", ReadFile("gesamt.txt"));
}

TEST_F(BookBuilding, AppendGameLineWritesTheGameInLowerCase) {
    ASSERT_EQ(1, record::PlayMoveText("E2E4"));
    rules::RootSide = rules::SideToMove;
    ASSERT_EQ(1, record::PlayMoveText("C7C5"));
    book::AppendGameLine();
    EXPECT_EQ("e2e4c7c5 9999\r\n", ReadFile("gesamt.txt"));
}

}  // namespace
