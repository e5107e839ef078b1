#include "engine/strong_order.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Every pick of a node's list, by name.
std::vector<std::string> Picks() {
    std::vector<std::string> names;
    for (int l; (l = engine::NextMove()) >= 0;) {
        names.push_back(Name(rules::MoveStack[l]) + "=" +
                        std::to_string(rules::MoveStack[l].Promotion));
    }
    engine::CloseList();
    return names;
}

// The table's move comes first and alone, with nothing listed yet after the node's own place;
// then the node's moves in the order they have without it, the table's move not again. A move
// not in the position is no table's move at all.
TEST(StrongOrder, TheTablesMoveComesBeforeAnyListAndOnlyOnce) {
    rules_test::SetUpPieces({{"e1", K},
                             {"h1", R},
                             {"b7", P},
                             {"d4", N},
                             {"h8", -K},
                             {"e6", -P},
                             {"a8", -R},
                             {"d5", -P},
                             {"g4", P}},
                            rules::White);
    rules::IndexPieces();
    engine::ClearOrdering();
    engine::OpenNodeList({});
    const std::vector<std::string> plain = Picks();
    struct Case {
        const char* From;
        const char* To;
        std::int16_t Promotion;
        bool Listed;
    };
    const Case cases[] = {
        {"d4", "e6", 0, true},              // a capture
        {"b7", "a8", rules::Knight, true},  // a capturing under-promotion
        {"g4", "g5", 0, true},              // a quiet move
        {"e1", "g1", 0, true},              // castling
        {"e1", "c1", 0, false},             // no rook there
        {"b7", "b8", 0, false},             // a pawn's last step promotes
        {"d4", "d5", 0, false},             // a knight's move as a rook's
    };
    for (const Case& c : cases) {
        const engine::TableMove t{Sq(c.From), Sq(c.To), c.Promotion};
        const std::string name =
            std::to_string(t.From) + "-" + std::to_string(t.To) + "=" + std::to_string(c.Promotion);
        engine::OpenNodeList(t);
        std::vector<std::string> expected = plain;
        if (c.Listed) {
            const int start = rules::ListStart[rules::Ply];
            ASSERT_EQ(start, engine::NextMove()) << name;
            EXPECT_EQ(start + 1, rules::ListStart[rules::Ply + 1]) << name;
            EXPECT_EQ(name, Name(rules::MoveStack[start]) + "=" +
                                std::to_string(rules::MoveStack[start].Promotion));
            const auto at = std::find(expected.begin(), expected.end(), name);
            ASSERT_NE(expected.end(), at) << name;
            expected.erase(at);
        }
        EXPECT_EQ(expected, Picks()) << name;
    }
}

// A quiescence node may stop at a capture it leaves out only when no untried move takes more or
// promotes: the captures are not picked by their victims alone.
TEST(StrongOrder, TheRestOfACaptureListIsWorthLessOnlyWithoutBiggerVictimsOrPromotions) {
    struct Case {
        std::initializer_list<rules_test::Placed> Pieces;
        std::vector<std::string> Picked;
        rules::PieceCode Victim;
        bool Expected;
    };
    const Case cases[] = {
        // The bishop, worth more than the knight, is picked after it: a queen takes it, the last
        // of the list, or a rook.
        {{{"h1", K}, {"e4", P}, {"h7", Q}, {"d5", -N}, {"g8", -B}, {"a8", -K}},
         {"55-64"},
         rules::Knight,
         false},
        {{{"h1", K}, {"e4", P}, {"a3", R}, {"d5", -N}, {"a6", -B}, {"g2", -P}, {"h8", -K}},
         {"55-64"},
         rules::Knight,
         false},
        {{{"h1", K}, {"e4", P}, {"a3", R}, {"d5", -N}, {"a6", -B}, {"g2", -P}, {"h8", -K}},
         {"55-64", "41-71"},
         rules::Bishop,
         true},
        {{{"h1", K},
          {"e4", P},
          {"a3", R},
          {"c7", P},
          {"d5", -N},
          {"a6", -Q},
          {"g2", -P},
          {"h8", -K}},
         {"83-93", "41-71"},
         rules::Queen,
         false},  // the under-promotions are left
        {{{"h1", K}, {"e4", P}, {"a3", R}, {"d5", -N}, {"a6", -Q}, {"g2", -P}, {"h8", -K}},
         {"41-71"},
         rules::Queen,
         true},
    };
    for (const Case& c : cases) {
        rules_test::SetUpPieces(c.Pieces, rules::White);
        rules::IndexPieces();
        engine::OpenCaptureList();
        for (const std::string& name : c.Picked) {
            const int l = engine::NextMove();
            ASSERT_GE(l, 0);
            ASSERT_EQ(name, Name(rules::MoveStack[l]));
        }
        EXPECT_EQ(c.Expected, engine::RestTakesAtMost(rules::MaterialValue[c.Victim]))
            << c.Picked.back();
    }
}

// The quiet moves come by the history, the earlier of equal ones first, however long the list:
// killers, then rewarded moves, the untouched ones in the generator's order, the punished last.
// Looking at the move to come changes nothing in the order, and a node that leaves out its
// quiet moves but the killers gets the same picks without them.
TEST(StrongOrder, PicksFollowTheScoresWhetherPeekedOrLeftOut) {
    struct Case {
        std::initializer_list<rules_test::Placed> Pieces;
        const char* Rewarded[2];  // by depth 9 and 7; each cut makes it the first killer
        const char* Punished[2];  // listed as tried before the second cut
    };
    const Case cases[] = {
        {{{"g1", K}, {"b1", N}, {"c1", B}, {"a2", P}, {"h2", P}, {"g8", -K}, {"a7", -P}},
         {"b1c3", "h2h4"},
         {"a2a3", "c1d2"}},
        // More quiet moves than a few dozen.
        {{{"a1", K},
          {"d4", Q},
          {"e5", Q},
          {"b2", R},
          {"h3", R},
          {"c3", N},
          {"f1", B},
          {"h8", -K},
          {"a8", -P}},
         {"f1g2", "b2b7"},
         {"d4a7", "c3b5"}},
    };
    for (const Case& c : cases) {
        rules_test::SetUpPieces(c.Pieces, rules::White);
        rules::IndexPieces();
        engine::ClearOrdering();
        const std::vector<std::string> generated = GeneratedQuiets();
        const auto name = [](const char* move) {
            return std::to_string(Sq(std::string(move, 2).c_str())) + "-" +
                   std::to_string(Sq(std::string(move + 2, 2).c_str()));
        };
        const auto index = [](const char* move) {
            return Find(std::string(move, 2).c_str(), std::string(move + 2, 2).c_str());
        };
        rules::GenerateMoves(1);
        std::int16_t punished[2] = {static_cast<std::int16_t>(index(c.Punished[0])),
                                    static_cast<std::int16_t>(index(c.Punished[1]))};
        ASSERT_GE(punished[0], 0);
        ASSERT_GE(punished[1], 0);
        engine::RememberCut(index(c.Rewarded[0]), 9, nullptr, 0);
        engine::RememberCut(index(c.Rewarded[1]), 7, punished, 2);

        std::vector<std::string> expected = {name(c.Rewarded[1]), name(c.Rewarded[0])};
        for (const std::string& q : generated) {
            if (std::find(expected.begin(), expected.end(), q) == expected.end() &&
                q != name(c.Punished[0]) && q != name(c.Punished[1])) {
                expected.push_back(q);
            }
        }
        for (const std::string& q : generated) {  // punished alike: in the generator's order
            if (q == name(c.Punished[0]) || q == name(c.Punished[1])) {
                expected.push_back(q);
            }
        }
        ASSERT_GT(expected.size(), c.Pieces.size() == 7 ? 10u : 52u);

        engine::OpenNodeList({});
        std::vector<std::string> picked;
        for (int l; (l = engine::NextMove()) >= 0;) {
            if (engine::IsQuiet(rules::MoveStack[l])) {
                picked.push_back(Name(rules::MoveStack[l]));
            }
        }
        engine::CloseList();
        EXPECT_EQ(expected, picked);

        engine::OpenNodeList({});
        for (int l;;) {
            const int peeked = engine::PeekNextMove();
            l = engine::NextMove();
            if (peeked >= 0) {
                ASSERT_EQ(peeked, l);
            }
            if (l < 0) {
                break;
            }
        }
        engine::CloseList();

        engine::OpenNodeList({});
        std::vector<std::string> kept;
        for (int l; (l = engine::NextMoveOrKiller()) >= 0;) {
            if (engine::IsQuiet(rules::MoveStack[l])) {
                kept.push_back(Name(rules::MoveStack[l]));
            }
        }
        EXPECT_TRUE(engine::QuietsLeftOut());
        engine::CloseList();
        EXPECT_EQ(std::vector<std::string>(expected.begin(), expected.begin() + 2), kept);
    }
}

}  // namespace
