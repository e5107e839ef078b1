/*
 * Checks how squares and played moves are written in the German move list notation. Moves are
 * played through the record module and then read back from the game record, so capture, check and
 * promotion marks come from real play. Each case starts from a fresh position, because board and
 * record are global.
 */
#include "rules/notation.h"

#include <gtest/gtest.h>

#include "record/game_move.h"
#include "rules/game_state.h"
#include "rules/move_entry.h"
#include "tests/rules/position_fixture.h"

namespace {

using namespace rules_test::pieces;

TEST(Notation, SquareNames) {
    rules::NewGame();
    EXPECT_EQ("A1", rules::SquareName(21, false));
    EXPECT_EQ("h8", rules::SquareName(98, true));
    EXPECT_EQ("E4", rules::SquareName(55, false));
    // 29 and 30 lie between h1 and a2 in the numbering, in the border columns; -5 and 200 are
    // outside the board array's squares altogether.
    for (const rules::Square s : {0, 20, 29, 30, 99, 119, -5, 200}) {
        EXPECT_EQ("--", rules::SquareName(s, false)) << s;
    }
}

// Each case plays its moves as game moves; the notation is that of the last one.
TEST(Notation, MovesAsTheMoveListWritesThem) {
    struct Case {
        std::initializer_list<rules_test::Placed> Pieces;  // empty: the initial position
        rules::Side Side;
        std::initializer_list<const char*> Moves;
        const char* Expected;
    };
    // A promotion is written with the new piece's letter in front: G7H8S becomes Sg7xh8, and E7E8
    // without a letter gives a queen. The two en-passant cases differ only in the black king: on
    // c7 it is attacked by the pawn arriving on d6, on h8 it is not.
    const Case cases[] = {
        {{}, rules::White, {"E2E4"}, "e2-e4"},
        {{}, rules::White, {"G1F3"}, "Sg1-f3"},
        {{}, rules::White, {"E2E4", "C7C6", "F1B5"}, "Lf1-b5"},
        {{{"e1", K}, {"f1", B}, {"b5", -P}, {"e8", -K}}, rules::White, {"F1B5"}, "Lf1xb5+"},
        {{{"e1", K}, {"e5", P}, {"d7", -P}, {"c7", -K}},
         rules::Black,
         {"D7D5", "E5D6"},
         "e5xd6+ep."},
        {{{"e1", K}, {"e5", P}, {"d7", -P}, {"h8", -K}},
         rules::Black,
         {"D7D5", "E5D6"},
         "e5xd6ep."},
        {{{"e1", K}, {"h1", R}, {"a8", -K}}, rules::White, {"E1G1"}, "O-O"},
        {{{"e8", -K}, {"a8", -R}, {"a1", K}}, rules::Black, {"E8C8"}, "O-O-O"},
        {{{"e1", K}, {"h1", R}, {"f8", -K}}, rules::White, {"E1G1"}, "O-O+"},
        {{{"a1", K}, {"e7", P}, {"a8", -K}}, rules::White, {"E7E8"}, "De7-e8+"},
        {{{"a1", K}, {"g7", P}, {"h8", -R}, {"a8", -K}}, rules::White, {"G7H8S"}, "Sg7xh8"},
        {{{"a1", K}, {"h2", -P}, {"h8", -K}}, rules::Black, {"H2H1T"}, "Th2-h1+"},
    };
    for (const Case& c : cases) {
        if (c.Pieces.size() == 0) {
            rules::NewGame();
        } else {
            rules_test::SetUpPieces(c.Pieces, c.Side);
        }
        for (const char* text : c.Moves) {
            // The side to move changes with every move, so RootSide is set again before each one.
            rules::RootSide = rules::SideToMove;
            ASSERT_EQ(1, record::PlayMoveText(text)) << text;
        }
        EXPECT_EQ(c.Expected, rules::MoveNotation(rules::GameRecord[rules::HistoryIndex]));
    }
}

}  // namespace
