/*
 * Checks moves entered as text through record::PlayMoveText, from square names to the recorded
 * game move. An accepted text changes the board, GameRecord, whose entries start at 1, and
 * GameMoveText; a refused one returns 0 and leaves them alone. PlayMoveText does not advance
 * RootSide, so a test that enters several moves sets it to SideToMove between them.
 */
#include "rules/move_entry.h"

#include <gtest/gtest.h>

#include <cstring>

#include "record/game_move.h"
#include "rules/game_state.h"
#include "tests/rules/position_fixture.h"

namespace {

using rules::Board;
using rules_test::Sq;

using namespace rules_test::pieces;

TEST(MoveEntry, TextsFromTheInitialPosition) {
    struct Case {
        const char* Text;
        int Played;
    };
    // E4E2 is accepted as the same move with its squares swapped, and a surplus fifth character is
    // ignored when nothing promotes. Lower-case letters are refused, as is a move of the side
    // whose turn it is not.
    const Case cases[] = {{"E2E4", 1}, {"E4E2", 1}, {"E2E4X", 1}, {"E2E5", 0},
                          {"E2", 0},   {"e2e4", 0}, {"Z9E4", 0},  {"E7E5", 0},
                          {"", 0},     {"E1E2", 0}, {"A1A3", 0},  {"\x81\x94\xE1Z", 0}};
    for (const Case& c : cases) {
        rules::NewGame();
        EXPECT_EQ(c.Played, record::PlayMoveText(c.Text)) << c.Text;
        EXPECT_EQ(rules::White, rules::RootSide) << c.Text;
        if (c.Played == 1) {
            EXPECT_EQ(P, Board[Sq("e4")]);
            EXPECT_EQ(0, Board[Sq("e2")]);
            EXPECT_EQ(1, rules::HistoryIndex);
            EXPECT_EQ(Sq("e2"), rules::GameRecord[1].From);
            EXPECT_EQ(Sq("e4"), rules::GameRecord[1].To);
            // The recorded text comes from the move played and not from the input: E4E2 and E2E4X
            // are both stored as E2E4.
            EXPECT_EQ("E2E4", rules::GameMoveText);
            EXPECT_EQ(rules::Black, rules::SideToMove);
        } else {
            EXPECT_EQ(0, std::memcmp(Board, rules::InitialBoard, sizeof Board)) << c.Text;
            EXPECT_EQ(0, rules::HistoryIndex) << c.Text;
            EXPECT_TRUE(rules::GameMoveText.empty()) << c.Text;
        }
    }
}

TEST(MoveEntry, FifthCharacterChoosesThePromotion) {
    struct Case {
        const char* Text;
        rules::PieceCode Piece;
    };
    // D, S, L and T stand for queen, knight, bishop and rook, as in German notation. Without a
    // fifth character, or with an unknown one such as X, the pawn becomes a queen.
    const Case cases[] = {{"E7E8", Q},  {"E7E8D", Q}, {"E7E8S", N},
                          {"E7E8L", B}, {"E7E8T", R}, {"E7E8X", Q}};
    for (const Case& c : cases) {
        rules_test::SetUpPieces({{"e7", P}, {"a1", K}, {"h6", -K}}, rules::White);
        ASSERT_EQ(1, record::PlayMoveText(c.Text)) << c.Text;
        EXPECT_EQ(c.Piece, Board[Sq("e8")]) << c.Text;
        EXPECT_EQ(c.Piece, rules::GameRecord[1].Promotion) << c.Text;
    }
}

TEST(MoveEntry, CastlingAndEnPassantAreEnteredAsTheKingsOrPawnsMove) {
    struct Case {
        rules::Side Side;
        const char* Text;
        int Castling;
    };
    const Case cases[] = {{rules::White, "E1G1", rules::KingSideCastling},
                          {rules::White, "E1C1", rules::QueenSideCastling},
                          {rules::Black, "E8G8", rules::KingSideCastling},
                          {rules::Black, "E8C8", rules::QueenSideCastling}};
    for (const Case& c : cases) {
        rules_test::SetUpPieces(
            {{"e1", K}, {"a1", R}, {"h1", R}, {"e8", -K}, {"a8", -R}, {"h8", -R}}, c.Side);
        ASSERT_EQ(1, record::PlayMoveText(c.Text)) << c.Text;
        EXPECT_EQ(c.Castling, rules::GameRecord[1].Castling) << c.Text;
    }
    rules_test::SetUpPieces({{"e1", K}, {"e5", P}, {"d7", -P}, {"e8", -K}}, rules::Black);
    ASSERT_EQ(1, record::PlayMoveText("D7D5"));
    // Black's move leaves RootSide at Black, so it has to be passed on before White's reply is
    // entered.
    rules::RootSide = rules::SideToMove;
    ASSERT_EQ(1, record::PlayMoveText("E5D6"));
    EXPECT_EQ(0, Board[Sq("d5")]);
    // EpSquare is the square of the pawn taken, d5, not the square d6 where the capturing pawn
    // lands.
    EXPECT_EQ(Sq("d5"), rules::GameRecord[2].EpSquare);
    EXPECT_EQ("D7D5E5D6", rules::GameMoveText);
}

TEST(MoveEntry, MoveLeavingTheKingAttackedIsRefusedAndChangesNothing) {
    for (const char* text : {"D2E3", "E1F2", "E1F1"}) {
        // White begins in check from the bishop on h4. D2E3 does not block that diagonal and also
        // opens the one from a5; f2 lies on the bishop's line, and f1 on the file of the rook on
        // f8.
        rules_test::SetUpPieces(
            {{"e1", K}, {"d2", B}, {"a5", -Q}, {"h4", -B}, {"f8", -R}, {"h8", -K}}, rules::White);
        rules::BoardArray before;
        std::memcpy(before, Board, sizeof Board);
        EXPECT_EQ(0, record::PlayMoveText(text)) << text;
        EXPECT_EQ(0, std::memcmp(before, Board, sizeof Board)) << text;
        EXPECT_EQ(0, rules::HistoryIndex);
        // Ply and SideToMove must be back as well, so that a refused move can be followed by
        // another entry.
        EXPECT_EQ(0, rules::Ply);
        EXPECT_EQ(rules::White, rules::SideToMove);
        EXPECT_TRUE(rules::GameMoveText.empty());
    }
}

TEST(MoveEntry, GameMoveTextStopsGrowingAfterSixtyThreeHalfMoves) {
    rules::NewGame();
    const char* shuffle[4] = {"G1F3", "G8F6", "F3G1", "F6G8"};
    for (int i = 0; i < 64; ++i) {
        ASSERT_EQ(1, record::PlayMoveText(shuffle[i % 4])) << i;
        rules::RootSide = rules::SideToMove;
    }
    // Each half-move adds four characters, and 63 of them make 252. The 64th is still played but
    // adds no text.
    EXPECT_EQ(252u, rules::GameMoveText.size());
    EXPECT_EQ("G1F3G8F6", rules::GameMoveText.substr(0, 8));
}

TEST(MoveEntry, ParseSquareAndLowerCaseText) {
    struct Case {
        const char* Text;
        int Square;
    };
    // 0 means no square, which is unambiguous because the board's squares begin at 21. E4 is 21 +
    // 4 + 30 = 55. Characters after the second are ignored, so H1X gives 28.
    const Case cases[] = {{"A1", 21}, {"H8", 98}, {"E4", 55}, {"a1", 0}, {"I1", 0},
                          {"A9", 0},  {"A0", 0},  {"A", 0},   {"", 0},   {"H1X", 28}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.Square, rules::ParseSquare(c.Text)) << c.Text;
    }
    // Only the letters A to Z change; the bytes above the ASCII range come back as they were.
    EXPECT_EQ("e2e4 az \x8E\x99\x9A", rules::LowerCaseText("E2E4 aZ \x8E\x99\x9A"));
}

}  // namespace
