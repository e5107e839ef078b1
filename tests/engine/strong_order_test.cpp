#include "engine/strong_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "rules/piece_sets.h"
#include "tests/rules/position_fixture.h"

namespace {

using rules_test::Sq;

using namespace rules_test::pieces;

std::string Name(const rules::Move& m) {
    return std::to_string(m.From) + "-" + std::to_string(m.To);
}

// The MoveStack index of the move from-to in the list at Ply.
int Find(const char* from, const char* to) {
    for (int i = rules::ListStart[rules::Ply]; i < rules::ListStart[rules::Ply + 1]; ++i) {
        if (rules::MoveStack[i].From == Sq(from) && rules::MoveStack[i].To == Sq(to)) {
            return i;
        }
    }
    return -1;
}

// The quiet moves at Ply in the full generator's order.
std::vector<std::string> GeneratedQuiets() {
    std::vector<std::string> names;
    rules::GenerateMoves(1);
    for (int i = rules::ListStart[rules::Ply]; i < rules::ListStart[rules::Ply + 1]; ++i) {
        if (engine::IsQuiet(rules::MoveStack[i])) {
            names.push_back(Name(rules::MoveStack[i]));
        }
    }
    return names;
}

// A node's quiet moves come after its captures, in the order of the history as it stood when
// the node began: a cut in a capture's subtree, made while a node between was still waiting
// for its own quiet moves, reorders only the lists opened after it.
TEST(StrongOrder, QuietMovesFollowTheHistoryAsTheNodeBegan) {
    rules_test::SetUpPieces({{"h1", K}, {"a2", R}, {"d4", N}, {"h8", -K}, {"e8", -R}, {"e6", -P}},
                            rules::White);
    rules::IndexPieces();
    engine::ClearOrdering();
    const std::vector<std::string> quiets = GeneratedQuiets();
    ASSERT_FALSE(quiets.empty());
    ASSERT_NE("31-91", quiets.front());  // a2-a8 is not the first by the list's order

    engine::OpenNodeList({});
    const int knightTakes = engine::NextMove();
    ASSERT_EQ(Find("d4", "e6"), knightTakes);
    rules::MakeMove(knightTakes);
    engine::OpenNodeList({});
    const int rookTakes = engine::NextMove();
    ASSERT_EQ(Find("e8", "e6"), rookTakes);
    rules::MakeMove(rookTakes);
    engine::OpenNodeList({});
    ASSERT_GE(engine::NextMove(), 0);  // a quiet move: white has no capture here
    const int rookUp = Find("a2", "a8");
    ASSERT_GE(rookUp, 0);
    engine::RememberCut(rookUp, 10, nullptr, 0);
    engine::CloseList();
    rules::UnmakeMove(rookTakes);
    engine::CloseList();  // black leaves before its quiet moves
    rules::UnmakeMove(knightTakes);

    std::vector<std::string> picked;
    for (int l; (l = engine::NextMove()) >= 0;) {
        picked.push_back(Name(rules::MoveStack[l]));
    }
    engine::CloseList();
    EXPECT_EQ(quiets, picked);

    engine::OpenNodeList({});
    EXPECT_EQ(Find("d4", "e6"), engine::NextMove());
    const int next = engine::NextMove();
    ASSERT_GE(next, 0);
    EXPECT_EQ("31-91", Name(rules::MoveStack[next]));  // the cut's reward holds from now on
    engine::CloseList();
}

}  // namespace
