/*
 * Plays moves given as text and checks how they are recorded and which of them end the game: fifty
 * reversible half-moves, a repetition, a dead position or a full record. The board, the counters
 * and the flags are globals in rules, so each test first sets up a new game or a position of its
 * own. PlayAll then sends the moves through record::PlayMoveText, and the test reads the globals
 * afterwards.
 */
#include "record/game_move.h"

#include <gtest/gtest.h>

#include <cstring>

#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/move_entry.h"
#include "rules/movegen.h"
#include "rules/record_move.h"
#include "tests/rules/position_fixture.h"

namespace {

using rules_test::Sq;

using namespace rules_test::pieces;

// Plays the texts as game moves, each side in turn as the dispatch does; all must be legal.
void PlayAll(std::initializer_list<const char*> texts) {
    // A refused text leaves this helper alone, not the calling test, which then goes on with its
    // own checks.
    for (const char* text : texts) {
        ASSERT_EQ(1, record::PlayMoveText(text)) << text;
        rules::RootSide = rules::SideToMove;
    }
}

TEST(RecordAndCheckDraw, RecordsTheMoveAndItsCount) {
    rules::NewGame();
    PlayAll({"E2E4", "G8F6"});
    // Records start at index 1, so Black's reply is entry 2. E2E4 is a pawn move and sets the
    // reversible count to 0; G8F6 makes it 1.
    EXPECT_EQ(Sq("g8"), rules::GameRecord[2].From);
    EXPECT_EQ(Sq("f6"), rules::GameRecord[2].To);
    EXPECT_EQ(1, rules::ReversibleHistory[2]);
    EXPECT_FALSE(rules::GameOver);
}

TEST(RecordAndCheckDraw, FiftyMoveDrawAfterTheFiftiethReversibleHalfMove) {
    rules_test::SetUpPieces({{"a1", K}, {"b1", R}, {"h8", -K}, {"g8", -R}}, rules::White);
    // Starts the count near the limit: two rook moves make 49, still no draw, and the third makes
    // 50.
    rules::ReversibleCount = 47;
    PlayAll({"B1B2", "G8G7"});
    EXPECT_EQ(49, rules::ReversibleCount);
    EXPECT_FALSE(rules::FiftyMoveDraw);
    EXPECT_FALSE(rules::GameOver);
    PlayAll({"B2B3"});
    EXPECT_TRUE(rules::FiftyMoveDraw);
    EXPECT_TRUE(rules::GameOver);
}

TEST(RecordAndCheckDraw, RepetitionAtCountNineNotEight) {
    rules::NewGame();
    // After eight half-moves the opening position has come back twice, which is not enough. The
    // ninth sets up the position after G1F3 for the third time, after half-moves 1, 5 and 9.
    PlayAll({"G1F3", "G8F6", "F3G1", "F6G8", "G1F3", "G8F6", "F3G1", "F6G8"});
    EXPECT_EQ(8, rules::ReversibleCount);
    EXPECT_FALSE(rules::RepetitionDraw);
    EXPECT_FALSE(rules::GameOver);
    PlayAll({"G1F3"});
    EXPECT_TRUE(rules::RepetitionDraw);
    EXPECT_TRUE(rules::GameOver);
}

TEST(RecordAndCheckDraw, PawnMoveBetweenOccurrencesStartsAfresh) {
    rules::NewGame();
    // Counted from E2E3 on, the position after G8F6 occurs at half-moves 6 and 10, twice only.
    // Those before the pawn move have the pawn on e2 and cannot match.
    PlayAll({"G1F3", "G8F6", "F3G1", "F6G8", "E2E3", "G8F6", "G1F3", "F6G8", "F3G1", "G8F6"});
    EXPECT_FALSE(rules::RepetitionDraw);
    EXPECT_FALSE(rules::GameOver);
}

TEST(RecordAndCheckDraw, DeadPositions) {
    struct Case {
        std::initializer_list<rules_test::Placed> Extra;
        bool Dead;
    };
    // Bishops on c1 and f8 stand on squares of the same colour, so neither side can ever mate;
    // with c8 the colours differ and the position stays alive. The same holds for a knight on each
    // side, where mate is possible though it cannot be forced.
    const Case cases[] = {
        {{}, true},
        {{{"c3", N}}, true},
        {{{"c6", -B}}, true},
        {{{"c1", B}, {"f8", -B}}, true},
        {{{"c1", B}, {"c8", -B}}, false},
        {{{"c1", B}, {"f1", B}}, false},
        {{{"c3", N}, {"c6", -N}}, false},
        {{{"c3", N}, {"c8", -B}}, false},
        {{{"c3", P}}, false},
        {{{"c3", R}}, false},
        {{{"c6", -Q}}, false},
    };
    for (const Case& c : cases) {
        rules_test::SetUpPieces({{"e1", K}, {"e8", -K}}, rules::White);
        for (const rules_test::Placed& p : c.Extra) {
            rules::Board[Sq(p.Square)] = p.Piece;
        }
        EXPECT_EQ(c.Dead, rules::DeadPosition()) << c.Extra.size();
    }
}

TEST(RecordAndCheckDraw, CaptureDownToBareKingsEndsTheGame) {
    rules_test::SetUpPieces({{"e1", K}, {"e2", -R}, {"e8", -K}}, rules::White);
    PlayAll({"E1E2"});
    EXPECT_TRUE(rules::GameOver);
    // The end comes from the dead position, so neither of the flags for the other draws may be
    // set.
    EXPECT_FALSE(rules::FiftyMoveDraw || rules::RepetitionDraw);
}

TEST(RecordAndCheckDraw, FullGameRecordEndsTheGameAndRefusesMore) {
    rules::NewGame();
    // Jumps to the last free entry instead of playing a whole record full; the next move fills
    // index GameRecordSize itself.
    rules::HistoryIndex = rules::GameRecordSize - 1;
    PlayAll({"E2E4"});
    EXPECT_EQ(rules::GameRecordSize, rules::HistoryIndex);
    EXPECT_EQ(Sq("e4"), rules::GameRecord[rules::GameRecordSize].To);
    EXPECT_TRUE(rules::GameTooLong);
    EXPECT_TRUE(rules::GameOver);
    rules::BoardArray before;
    std::memcpy(before, rules::Board, sizeof before);
    EXPECT_EQ(0, record::PlayMoveText("E7E5"));
    EXPECT_EQ(0, std::memcmp(before, rules::Board, sizeof before));
    EXPECT_EQ(rules::GameRecordSize, rules::HistoryIndex);
    // A move made past the full record (the engine's road) is taken back, not recorded.
    rules::CollapseRoot();
    rules::GenerateMoves(1);
    // The move is already on the board when RecordAndCheckDraw is called. With no entry left for
    // it, the call has to undo it, which the unchanged board and a Ply of 0 confirm.
    rules::MakeMove(rules::ListStart[0]);
    record::RecordAndCheckDraw(rules::ListStart[0]);
    EXPECT_EQ(0, std::memcmp(before, rules::Board, sizeof before));
    EXPECT_EQ(rules::GameRecordSize, rules::HistoryIndex);
    EXPECT_EQ(0, rules::Ply);
    EXPECT_TRUE(rules::GameOver);
}

}  // namespace
