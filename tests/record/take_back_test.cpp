/*
 * Checks record::TakeBack directly on the rules' global state, without playing the half-moves that
 * led there. The parameterised test builds a position, applies a half-move's changes to squares,
 * king, counters and records by hand, and expects the take back to undo them all. The plain tests
 * cover what comes from the per-half-move records, the limit of the move text and an empty game.
 * Each run starts with rules::NewGame, because the state is shared by all tests.
 */
#include "record/take_back.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <ostream>

#include "book/book.h"
#include "rules/game_state.h"

namespace {

using rules::Move;
using rules::PieceCode;
using rules::Square;

// Squares count ten to a rank from a1 at 21 to h8 at 98, so e4 is 21 + 4 + 30 = 55. Black's pieces
// are negative.
struct Placed {
    Square At;
    PieceCode Piece;
};

// Kings on e1 and e8 and the given pieces; nothing else on the board.
void SetPosition(std::initializer_list<Placed> pieces) {
    // The initial board supplies the OffBoard border; the loop then empties only the real squares,
    // since 21 to 98 also crosses border cells such as 29 and 30.
    std::memcpy(rules::Board, rules::InitialBoard, sizeof rules::Board);
    for (Square s = 21; s <= 98; ++s) {
        if (rules::Board[s] != rules::OffBoard) {
            rules::Board[s] = 0;
        }
    }
    rules::Board[25] = rules::King;
    rules::Board[95] = -rules::King;
    for (const Placed& p : pieces) {
        rules::Board[p.At] = p.Piece;
    }
}

struct TakeBackCase {
    const char* Name;
    rules::Side Mover;
    std::initializer_list<Placed> Before;  // besides the kings on e1 and e8
    Move Played;
    std::initializer_list<Placed> Changes;  // what the move did to the squares
    // The en passant target after the take back depends on this half-move. In a double step such
    // as 84 to 64 the sixth value is the square passed over, 74; in an en passant capture it is
    // the square of the captured pawn, which must not become a target, as AfterAnEnPassantCapture
    // checks.
    Move Previous;                          // the half-move before it
    std::int16_t EpTargetAfter;
    // WhitePromotesWithCapture goes back to a white pawn, 100, against a black piece of 325, which
    // gives -225.
    std::int16_t BalanceAfter;  // from the mover's point of view
    // Counts the pieces of both sides without kings and pawns: in that same case it is 325, all of
    // it Black's.
    std::int16_t NonPawnAfter;
};

// clang-format off
const TakeBackCase TakeBackCases[] = {
    {"EnPassantByWhite", rules::White, {{65, 1}, {64, -1}}, {65, 74, 1, 0, 0, 64, 0},
     {{65, 0}, {64, 0}, {74, 1}}, {84, 64, 0, 0, 0, 74, 0}, 74, 0, 0},
    {"EnPassantByBlack", rules::Black, {{54, -1}, {55, 1}}, {54, 45, 1, 0, 0, 55, 0},
     {{54, 0}, {55, 0}, {45, -1}}, {35, 55, 0, 0, 0, 45, 0}, 45, 0, 0},
    {"AfterAnEnPassantCapture", rules::Black, {{74, 1}, {87, -1}}, {87, 77, 0, 0, 0, 0, 0},
     {{87, 0}, {77, -1}}, {65, 74, 1, 0, 0, 64, 0}, 0, 0, 0},
    {"WhiteCastlesKingSide", rules::White, {{28, 2}}, {25, 27, 0, 0, 1, 0, 0},
     {{25, 0}, {28, 0}, {27, 6}, {26, 2}}, {92, 73, 0, 0, 0, 0, 0}, 0, 500, 500},
    {"BlackCastlesQueenSide", rules::Black, {{91, -2}, {98, -2}}, {95, 93, 0, 0, 2, 0, 0},
     {{95, 0}, {91, 0}, {93, -6}, {94, -2}}, {22, 43, 0, 0, 0, 0, 0}, 0, 1000, 1000},
    {"WhitePromotesWithCapture", rules::White, {{87, 1}, {98, -4}}, {87, 98, 4, 5, 0, 0, 0},
     {{87, 0}, {98, 5}}, {92, 73, 0, 0, 0, 0, 0}, 0, -225, 325},
    {"BlackUnderPromotes", rules::Black, {{32, -1}, {52, 3}}, {32, 22, 0, 4, 0, 0, 0},
     {{32, 0}, {22, -4}}, {22, 23, 0, 0, 0, 0, 0}, 0, -250, 350},
};
// clang-format on

void PrintTo(const TakeBackCase& c, std::ostream* os) {
    *os << c.Name;
}

class TakeBackSquares : public testing::TestWithParam<TakeBackCase> {};

TEST_P(TakeBackSquares, RestoresThePositionBeforeTheHalfMove) {
    const TakeBackCase& c = GetParam();
    rules::NewGame();
    SetPosition(c.Before);
    rules::BoardArray before;
    std::memcpy(before, rules::Board, sizeof before);
    for (const Placed& p : c.Changes) {
        rules::Board[p.At] = p.Piece;
    }
    // No move is really made, so what castling changes besides the board has to be set here for
    // the take back to undo.
    if (c.Played.Castling != rules::NoCastling) {
        rules::HasCastledOf(c.Mover) = 1;
        (c.Mover == rules::White ? rules::WhiteKingSquare : rules::BlackKingSquare) = c.Played.To;
    }
    ++rules::TouchCount[c.Played.From];
    ++rules::TouchCount[c.Played.To];
    // TakeBack finds the half-move to undo at HistoryIndex and the one before it a place lower.
    // The index is 5 for both movers, so the side cannot be told from whether it is odd.
    rules::GameRecord[4] = c.Previous;
    rules::GameRecord[5] = c.Played;
    rules::HistoryIndex = 5;
    rules::SideToMove = static_cast<rules::Side>(-c.Mover);
    // Ply, the end flags and OutOfBook start with values that differ from the expected ones, so
    // the checks below fail if TakeBack leaves them alone.
    rules::Ply = 1;
    rules::GameOver = rules::FiftyMoveDraw = rules::RepetitionDraw = true;
    book::OutOfBook = true;

    record::TakeBack();

    EXPECT_EQ(0, std::memcmp(before, rules::Board, sizeof before));
    EXPECT_EQ(4, rules::HistoryIndex);
    EXPECT_EQ(c.Mover, rules::SideToMove);
    EXPECT_EQ(c.Mover, rules::RootSide);
    EXPECT_EQ(0, rules::Ply);
    EXPECT_EQ(25, rules::WhiteKingSquare);
    EXPECT_EQ(95, rules::BlackKingSquare);
    EXPECT_EQ(0, rules::HasCastled[0] + rules::HasCastled[2]);
    EXPECT_EQ(0, rules::TouchCount[c.Played.From] + rules::TouchCount[c.Played.To]);
    EXPECT_EQ(c.EpTargetAfter, rules::EpTarget[0]);
    EXPECT_EQ(c.BalanceAfter, rules::MaterialBalance[0]);
    EXPECT_EQ(c.NonPawnAfter, rules::NonPawnMaterial[0]);
    EXPECT_FALSE(rules::GameOver || rules::FiftyMoveDraw || rules::RepetitionDraw);
    EXPECT_FALSE(book::OutOfBook);
    EXPECT_TRUE(rules::BoardIsOk());
}

INSTANTIATE_TEST_SUITE_P(Record, TakeBackSquares, testing::ValuesIn(TakeBackCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Half-move n of a game of knight moves is taken back; entry k of the records holds 10 + k
// half-moves and 1000 k hundredths.
TEST(TakeBack, RestoresCounterClockAndMoveText) {
    struct Case {
        int N;
        int Count;
        std::int32_t MoverClock;
    };
    // The counter comes from the entry before the half-move and the clock from the mover's own
    // previous one: N = 9 gives 10 + 8 = 18 and 1000 * 7 = 7000. For N = 1 and 2 the mover has no
    // earlier half-move, and both values are 0 although entry 1 is filled.
    const Case cases[] = {{1, 0, 0}, {2, 0, 0}, {3, 12, 1000}, {4, 13, 2000}, {9, 18, 7000}};
    for (const Case& c : cases) {
        rules::NewGame();
        for (int k = 1; k <= 9; ++k) {
            rules::ReversibleHistory[k] = static_cast<std::uint8_t>(10 + k);
            rules::ClockRecord[k] = 1000 * k;
            rules::GameRecord[k] = Move{27, 46, 0, 0, 0, 0, 0};
            rules::GameMoveText += "G1F3";
        }
        // Each half-move takes four characters. The records keep their entries beyond N, so
        // reading too far ahead gives a wrong number rather than 0.
        rules::GameMoveText.resize(4 * c.N);
        rules::Board[27] = 0;
        rules::Board[46] = rules::Knight;
        rules::HistoryIndex = static_cast<std::int16_t>(c.N);
        const bool whiteMoved = c.N % 2 == 1;
        rules::SideToMove = whiteMoved ? rules::Black : rules::White;
        rules::WhiteClockTotal = rules::BlackClockTotal = 99999;

        record::TakeBack();

        EXPECT_EQ(c.Count, rules::ReversibleCount) << c.N;
        EXPECT_EQ(c.MoverClock, whiteMoved ? rules::WhiteClockTotal : rules::BlackClockTotal)
            << c.N;
        // The clock of the side that did not move must stay as it was.
        EXPECT_EQ(99999, whiteMoved ? rules::BlackClockTotal : rules::WhiteClockTotal) << c.N;
        EXPECT_EQ(static_cast<std::size_t>(4 * (c.N - 1)), rules::GameMoveText.size()) << c.N;
    }
}

TEST(TakeBack, LongGameKeepsItsSixtyThreeMoveText) {
    rules::NewGame();
    // 252 characters are the texts of 63 half-moves. Half-move 70 has none of its own, so taking
    // it back must not cut four characters from an earlier one.
    rules::GameMoveText = std::string(252, 'A');
    rules::GameRecord[70] = Move{27, 46, 0, 0, 0, 0, 0};
    rules::Board[27] = 0;
    rules::Board[46] = rules::Knight;
    rules::HistoryIndex = 70;
    rules::SideToMove = rules::White;
    record::TakeBack();
    EXPECT_EQ(252u, rules::GameMoveText.size());
}

TEST(TakeBack, NothingPlayedDoesNothing) {
    rules::NewGame();
    // With HistoryIndex at 0 there is no half-move to undo, and the index must not fall below 0.
    record::TakeBack();
    EXPECT_EQ(0, rules::HistoryIndex);
    EXPECT_EQ(0, std::memcmp(rules::Board, rules::InitialBoard, sizeof rules::Board));
    EXPECT_EQ(rules::White, rules::SideToMove);
}

}  // namespace
