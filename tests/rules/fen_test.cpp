/*
 * Exercises reading a FEN, setting it up and writing it back, and the fault reported for each kind
 * of bad text. Parsing fills a FenPosition and returns a FenFault; a separate call then copies the
 * result into the global game, so the tables of faults can be checked without setting anything up.
 * The last test covers StartFen, the text from which a game's start is set up again.
 */
#include "rules/fen.h"

#include <gtest/gtest.h>

#include "rules/game_state.h"
#include "rules/san.h"

namespace {

using rules::FenFault;

int SetUpFen(const std::string& text) {
    // NewGame comes before parsing, so a refused text leaves the initial position on the board,
    // not the one from the preceding test.
    rules::NewGame();
    rules::FenPosition fen;
    if (rules::ParseFenText(text, fen) != FenFault::FenOk) {
        return 0;
    }
    rules::SetFenPosition(fen);
    return 1;
}

TEST(Fen, WrittenAsRead) {
    const char* const fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 40",
        "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b Kq e3 0 3",
        "8/8/8/8/8/8/6k1/4K2R b K - 12 61",
    };
    for (const char* fen : fens) {
        ASSERT_EQ(1, SetUpFen(fen)) << fen;
        // CurrentFen is built from the board, while StartFen keeps the text of the start; right
        // after set-up the two have to agree.
        EXPECT_EQ(fen, rules::CurrentFen());
        EXPECT_EQ(fen, rules::StartFen);
    }
    rules::NewGame();
    EXPECT_EQ("", rules::StartFen);
    EXPECT_EQ(1, rules::StartMoveNumber);
}

TEST(Fen, MalformedPositionsNameTheirFault) {
    // Each text is meant to break one rule. Ten white queens would need nine promotions from eight
    // pawns, so that position is TooManyPieces although White has just eleven men. KK is a fault
    // of the field itself, whereas Q without a rook on a1 is well formed but claims a right the
    // board denies. The square d3 fails because with White to move the pawn that just stepped must
    // be Black's, which puts the target on rank 6.
    const struct {
        const char* Fen;
        FenFault Fault;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq", FenFault::FieldCount},
        {"rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", FenFault::Placement},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w - - 0 1", FenFault::Placement},
        {"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", FenFault::KingCount},
        {"8/8/8/8/8/8/8/4K3 w - - 0 1", FenFault::KingCount},
        {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", FenFault::PawnOnEdgeRank},
        {"4k3/8/8/8/8/8/8/p3K3 w - - 0 1", FenFault::PawnOnEdgeRank},
        {"QQQQk3/QQQQ4/QQ6/8/8/8/8/4K3 w - - 0 1", FenFault::TooManyPieces},
        {"4k3/8/8/8/8/8/8/4K3 x - - 0 1", FenFault::SideField},
        {"4k3/8/8/8/8/8/8/4K2R w KK - 0 1", FenFault::CastlingField},
        {"4k3/8/8/8/8/8/8/4K2R w Q - 0 1", FenFault::CastlingRights},
        {"4k2r/8/8/8/8/8/8/4K3 w q - 0 1", FenFault::CastlingRights},
        {"4k3/8/8/8/8/8/8/4K3 w - e6 0 1", FenFault::EpSquare},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d3 0 1", FenFault::EpSquare},
        {"4k3/8/8/8/8/8/8/4K3 w - - x 1", FenFault::HalfMoveClock},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 -2", FenFault::MoveNumber},
    };
    for (const auto& c : cases) {
        rules::FenPosition fen;
        EXPECT_EQ(c.Fault, rules::ParseFenText(c.Fen, fen)) << c.Fen;
    }
}

// The parser accepts a position whose side to move could take the king, so a caller has to ask
// OpponentInCheck after set-up. The same board with Black to move is an ordinary check.
TEST(Fen, TheSideNotToMoveInCheckIsSeenAfterSetUp) {
    ASSERT_EQ(1, SetUpFen("4k3/8/8/8/8/8/4R3/4K3 w - - 0 1"));
    EXPECT_TRUE(rules::OpponentInCheck());
    ASSERT_EQ(1, SetUpFen("4k3/8/8/8/8/8/4R3/4K3 b - - 0 1"));
    EXPECT_FALSE(rules::OpponentInCheck());
}

// A last move gives check with the piece moved and at most one line it opened.
TEST(Fen, ChecksThatNoMoveGivesAreRefused) {
    // A double check passes if the moved piece could have left the other checker's line. A pawn on
    // d2 may have come from e3 by a capture, opening the e-file for the rook on e8. From d3, c3 or
    // e3 it never stood on f2 or g3, so a bishop on h4 cannot have been uncovered by it.
    const struct {
        const char* Fen;
        FenFault Fault;
    } cases[] = {
        {"4r2k/8/8/8/8/3n1n2/8/4K3 w - - 0 1", FenFault::ImpossibleCheck},  // three
        {"4r2k/8/8/q7/7b/8/8/4K3 w - - 0 1", FenFault::ImpossibleCheck},    // three lines
        {"7k/8/8/8/8/3n1n2/8/4K3 w - - 0 1", FenFault::ImpossibleCheck},    // two knights
        {"7k/8/8/8/3p1p2/4K3/8/8 w - - 0 1", FenFault::ImpossibleCheck},    // two pawns
        {"8/8/4k3/3P2N1/8/8/8/7K b - - 0 1", FenFault::ImpossibleCheck},    // pawn, knight
        {"4k3/8/8/1B5B/8/8/8/K7 b - - 0 1", FenFault::ImpossibleCheck},     // two bishops
        {"7k/8/8/8/7b/8/3p4/4K3 w - - 0 1", FenFault::ImpossibleCheck},     // pawn, bishop
        {"7k/8/8/8/7q/8/3p4/4K3 w - - 0 1", FenFault::ImpossibleCheck},     // pawn, diagonal
        {"4r2k/8/8/8/8/5n2/8/4K3 w - - 0 1", FenFault::FenOk},              // knight, rook
        {"7k/8/8/8/7b/5n2/8/4K3 w - - 0 1", FenFault::FenOk},               // knight, bishop
        {"4r2k/8/8/8/7b/8/8/4K3 w - - 0 1", FenFault::FenOk},               // rook, bishop
        {"4k3/8/8/1B5Q/8/8/8/K7 b - - 0 1", FenFault::FenOk},               // bishop, queen
        {"4r2k/8/8/8/8/8/3p4/4K3 w - - 0 1", FenFault::FenOk},              // pawn, file
        {"3Rk3/8/8/8/8/8/8/4R1K1 b - - 0 1", FenFault::FenOk},              // rook, rook
        {"4k2Q/8/8/8/8/8/8/4Q1K1 b - - 0 1", FenFault::FenOk},              // queen, queen
        {"7k/8/8/8/8/8/3p4/4K3 w - - 0 1", FenFault::FenOk},                // one pawn
    };
    for (const auto& c : cases) {
        rules::FenPosition fen;
        EXPECT_EQ(c.Fault, rules::ParseFenText(c.Fen, fen)) << c.Fen;
    }
}

// The start is set up again to replay the game; one that cannot be read leaves the game alone.
TEST(Fen, AStartThatCannotBeReadIsNotSetUp) {
    ASSERT_EQ(1, SetUpFen("4k3/8/8/8/8/8/8/4K2R w K - 0 7"));
    rules::Move move{};
    ASSERT_EQ(1, rules::ParseSan("Rh7", move));
    ASSERT_EQ(1, rules::MakeLegalMove(move));
    const std::string fen = rules::CurrentFen();
    // Only three ranks are given, so set-up has to fail before it touches the board or the
    // history; GameSan, asked for the same game, gives an empty text.
    rules::StartFen = "4k3/8/8 w - - 0 7";
    EXPECT_EQ(0, rules::SetUpStartPosition());
    EXPECT_EQ(1, rules::HistoryIndex);
    EXPECT_EQ(fen, rules::CurrentFen());
    EXPECT_TRUE(rules::GameSan().empty());
    // With no start text the ordinary initial position is set up, and the rook move played above
    // is gone.
    rules::StartFen.clear();
    EXPECT_EQ(1, rules::SetUpStartPosition());
    EXPECT_EQ(rules::InitialFen, rules::CurrentFen());
}

}  // namespace
