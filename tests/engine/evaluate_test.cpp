/*
 * Checks the static evaluation against values worked out by hand, and its early exits: king
 * capture, the fifty-move limit, repetition, the lazy cut-off and dead positions. A test sets up
 * the global position, by game moves or by placing pieces, may then overwrite single parts of that
 * state, and calls Evaluate for the side to move. Results come back as the value and through the
 * globals RepetitionFound and InCheck, so tests set these beforehand where an old value could
 * mislead.
 */
#include "engine/evaluate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "tests/engine/engine_fixture.h"

namespace {

using engine::Evaluate;
using engine_test::PlayGameMoves;
using engine_test::RaiseToPly;
using rules_test::SetUpPieces;
using rules_test::Sq;

using namespace rules_test::pieces;

// Expected is from the side to move's view: after e2-e4 White is 22 - 3 - 15 = 4 better, and
// Black, to move, gets -4.
struct ValueCase {
    const char* Name;
    std::function<void()> SetUp;
    std::int16_t Expected;
};

// Uses the widest window, so that the lazy cut-off does not replace the full sum by the bare
// material.
std::int16_t FullWindowValue() {
    return Evaluate(-engine::ScoreLimit, engine::ScoreLimit, rules::SideToMove);
}

TEST(Evaluate, ValuesOfKnownPositions) {
    const ValueCase cases[] = {
        {"initial, white to move", [] { engine_test::FreshGame(); }, 0},
        {"initial, black to move",
         [] {
             engine_test::FreshGame();
             rules::SideToMove = rules::Black;
         },
         0},
        // The pawn on e4 is worth 22 where it was 3 on e2; the white king loses 15 of shelter.
        {"after e2-e4", [] { PlayGameMoves("e2e4"); }, -4},
        {"after e2-e4 e7-e5 g1-f3", [] { PlayGameMoves("e2e4 e7e5 g1f3"); }, -8},
        {"kings in opposition in a pawn ending",
         [] {
             // Both a-pawns come to 4 * 3 - 12 = 0, which leaves the kings' centre values 24 and
             // 20 and the 30 that the side to move loses for the opposition.
             SetUpPieces({{"e4", K}, {"e6", -K}, {"a2", P}, {"a7", -P}}, rules::White);
         },
         24 - 20 - 30},
        {"the same with black to move",
         [] {
             // Now Black pays the 30, so White's view is 24 - 20 + 30 = 34, negated for the side
             // to move.
             SetUpPieces({{"e4", K}, {"e6", -K}, {"a2", P}, {"a7", -P}}, rules::Black);
         },
         -(24 - 20 + 30)},
        {"opposition costs 10 once a knight is on the board",
         [] {
             SetUpPieces({{"e4", K}, {"e6", -K}, {"a2", P}, {"a7", -P}, {"a1", N}}, rules::White);
         },
         325 + 24 - 20 + 2 - 10},
        // The black passed pawn on e3 (m = 7): 28 - 12 isolated + 112, less 28 for the knight
        // ahead of it that no black pawn attacks.
        {"end-game passed pawn with a white knight ahead",
         [] {
             SetUpPieces({{"h1", K}, {"a8", -K}, {"e2", N}, {"e3", -P}}, rules::White);
         },
         225 + 4 - 4 + 8 - 100},
        {"a black piece ahead of it does not count",
         [] {
             // Material is -325 - 100 = -425, and the knight's 8 for the centre changes sign with
             // its colour; the pawn keeps its full 128.
             SetUpPieces({{"h1", K}, {"a8", -K}, {"e2", -N}, {"e3", -P}}, rules::White);
         },
         -425 + 4 - 4 - 8 - 128},
    };
    for (const ValueCase& c : cases) {
        c.SetUp();
        EXPECT_EQ(c.Expected, FullWindowValue()) << c.Name;
    }
}

TEST(Evaluate, KingCaptureReturnsMateValueLessPlyAndKeepsInCheck) {
    SetUpPieces({{"e1", K}, {"e8", -K}, {"e2", R}}, rules::White);
    RaiseToPly(3);
    // 7 is a marker: it survives the king capture below, while the call with Black to move, whose
    // king the rook attacks, has to write 1.
    engine::InCheck = 7;
    EXPECT_EQ(engine::MateValue - 3, FullWindowValue());
    EXPECT_EQ(7, engine::InCheck);
    rules::SideToMove = rules::Black;
    FullWindowValue();
    EXPECT_EQ(1, engine::InCheck);
}

TEST(Evaluate, FiftyMoveLimitIsFiftyHalfMoves) {
    PlayGameMoves("e2e4");
    // Ply 3 lies beyond the repetition test, so only the fifty-move count can set RepetitionFound
    // here.
    RaiseToPly(3);
    rules::ReversibleCount = 49;
    rules::RepetitionFound = false;
    EXPECT_EQ(-4, FullWindowValue());
    EXPECT_FALSE(rules::RepetitionFound);
    rules::ReversibleCount = 50;
    EXPECT_EQ(0, FullWindowValue());
    EXPECT_TRUE(rules::RepetitionFound);
}

TEST(Evaluate, RepetitionIsTestedUpToPlyTwoAndTheGameEntryComesBack) {
    PlayGameMoves("e2e4");
    // Entries 5 and 7 get the current position; both have the parity of count 9, so the same side
    // is to move.
    for (int k : {5, 7}) {
        rules::SavePosition(k);
    }
    // Entry 9 belongs to the current count. It gets a different board, so that an entry left
    // overwritten would show in the comparisons below.
    std::memcpy(rules::PositionHistory[9], rules::InitialBoard, sizeof(rules::BoardArray));
    rules::ReversibleCount = 9;

    RaiseToPly(3);
    EXPECT_EQ(-4, FullWindowValue());
    EXPECT_EQ(
        0, std::memcmp(rules::PositionHistory[9], rules::InitialBoard, sizeof(rules::BoardArray)));

    RaiseToPly(2);
    EXPECT_EQ(0, FullWindowValue());
    EXPECT_TRUE(rules::RepetitionFound);
    engine::RestoreHistoryEntry(2);
    EXPECT_EQ(
        0, std::memcmp(rules::PositionHistory[9], rules::InitialBoard, sizeof(rules::BoardArray)));
}

TEST(Evaluate, LazyCutOffOnlyAboveSevenHundred) {
    PlayGameMoves("e2e4");
    // The cut-off needs material more than 350 below the lower bound 0 and more than 700 of
    // pieces: -351 with 701 returns the bare balance, while 700 of pieces or a balance of -350
    // gives the full sum. The unequal checks work because the positional sum is not 0 here.
    rules::MaterialBalance[0] = -351;
    rules::NonPawnMaterial[0] = 701;
    EXPECT_EQ(-351, Evaluate(0, 100, rules::SideToMove));
    rules::NonPawnMaterial[0] = 700;
    EXPECT_NE(-351, Evaluate(0, 100, rules::SideToMove));
    rules::NonPawnMaterial[0] = 701;
    rules::MaterialBalance[0] = -350;
    EXPECT_NE(-350, Evaluate(0, 100, rules::SideToMove));
}

// The queen's value relative to the same position with the queen at home on d1.
int QueenOnD2Relative(bool developed) {
    int values[2];
    for (int k = 0; k < 2; ++k) {
        SetUpPieces({{"e1", K}, {k == 0 ? "d1" : "d2", Q}, {"e8", -K}}, rules::White);
        if (developed) {
            for (const char* s : {"b1", "c1", "f1", "g1"}) {
                // Four touched minor-piece squares bring development to 4, where the distance to
                // the enemy king replaces the charge for leaving the first rank.
                rules::TouchCount[Sq(s)] = 1;
            }
        }
        values[k] = FullWindowValue();
    }
    // Everything but the queen's square is the same in both positions, so material and king terms
    // cancel out.
    return values[1] - values[0];
}

TEST(Evaluate, QueenOutEarlyCostsFifteenThenDistanceToTheKingCounts) {
    EXPECT_EQ(-15, QueenOnD2Relative(false));
    // Distance to e8 from d2 is 7, from d1 8: two per unit.
    EXPECT_EQ(2, QueenOnD2Relative(true));
}

int ValueWithWhiteRookOn(const char* square) {
    // Both queens and rooks keep the material high enough for the middle-game rules; in the
    // end-game a rook behind the passed f-pawn would raise the pawn's own score and spoil the
    // differences.
    SetUpPieces({{"h1", K}, {"c3", Q}, {"f2", P}, {square, R}, {"a8", -K}, {"e5", -Q}, {"b7", -R}},
                rules::White);
    return FullWindowValue();
}

TEST(Evaluate, RookFiles) {
    const int ownPawnOnly = ValueWithWhiteRookOn("f1");      // 8
    EXPECT_EQ(5, ValueWithWhiteRookOn("g1") - ownPawnOnly);  // open file: 13
    EXPECT_EQ(9, ValueWithWhiteRookOn("d1") - ownPawnOnly);  // open centre file: 17
}

TEST(Evaluate, DeadPositionsAreDrawn) {
    struct DeadCase {
        // Only refers to its elements; their arrays live as long as cases because the list is
        // written in place in its initialiser.
        std::initializer_list<rules_test::Placed> Pieces;
        bool Dead;
    };
    const DeadCase cases[] = {
        {{{"e1", K}, {"e8", -K}}, true},
        {{{"e1", K}, {"e8", -K}, {"c3", N}}, true},
        {{{"e1", K}, {"e8", -K}, {"c3", N}, {"c6", -rules::Bishop}}, true},
        {{{"e1", K}, {"e8", -K}, {"c3", N}, {"d3", N}}, false},
        {{{"e1", K}, {"e8", -K}, {"c3", N}, {"a7", -P}}, false},
        {{{"e1", K}, {"e8", -K}, {"c6", -rules::Rook}}, false},
    };
    for (const DeadCase& c : cases) {
        SetUpPieces(c.Pieces, rules::White);
        // The flag is what tells a draw by rule from a value that happens to be 0, so it is
        // cleared before every case.
        rules::RepetitionFound = false;
        const std::int16_t v = FullWindowValue();
        EXPECT_EQ(c.Dead, rules::RepetitionFound) << c.Pieces.size();
        if (c.Dead) {
            EXPECT_EQ(0, v);
        }
    }
}

}  // namespace
