/*
 * Feeds command lines to the UCI front-end and checks the reply lines together with the globals
 * that the rules and UCI code keep. Send handles one line to its end and returns its replies, and
 * Fen reads the position back through "d". Because that state is global, each test relies on the
 * fixture's reset, and loops send a known position before each bad line. Squares are numbered ten
 * to a rank from a1 = 21 to h8 = 98, so e8 is 95 and d6 is 74.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/game_state.h"
#include "tests/uci/uci_fixture.h"
#include "uci/options.h"

namespace {

using Lines = std::vector<std::string>;
using uci_test::UciTest;

TEST_F(UciTest, HandshakeAndQuit) {
    const Lines id = Send("uci");
    ASSERT_GE(id.size(), 3u);
    EXPECT_EQ("id name Rochadix", id[0]);
    EXPECT_EQ(0u, id[1].rfind("id author ", 0));
    EXPECT_EQ("uciok", id.back());
    EXPECT_EQ(Lines{"readyok"}, Send("isready"));
    EXPECT_EQ(Lines{}, Send(""));
    // Blank input gets no reply, and that includes the carriage return left over from a Windows
    // line end.
    EXPECT_EQ(Lines{}, Send("  \t\r"));
    EXPECT_FALSE(uci::QuitSeen);
    EXPECT_EQ(Lines{}, Send("quit"));
    EXPECT_TRUE(uci::QuitSeen);
}

TEST_F(UciTest, PerftListsLegalRootMovesInGenerationOrder) {
    const Lines lines = Send("go perft 1");
    // Twenty first moves, one line each, and the total.
    ASSERT_EQ(21u, lines.size());
    EXPECT_EQ("b1a3: 1", lines[0]);
    EXPECT_EQ("h2h4: 1", lines[19]);
    EXPECT_EQ("Nodes searched: 20", lines[20]);
    Send("position fen 4k3/8/8/8/8/8/4r3/R3K2R w KQ - 0 1");
    const Lines inCheck = Send("go perft 1");
    // The rook on e2 gives check, so castling is out despite the KQ rights. It also covers d2 and
    // f2, but it is unprotected and the king may take it.
    EXPECT_EQ(Lines({"e1d1: 1", "e1e2: 1", "e1f1: 1", "Nodes searched: 3"}), inCheck);
}

TEST_F(UciTest, PromotionsAndCastlingAreNamedAsUciMoves) {
    Send("position fen 8/4P1k1/8/8/8/8/8/R3K3 w Q - 0 1");
    const Lines lines = Send("go perft 1");
    for (const char* name : {"e7e8q: 1", "e7e8n: 1", "e7e8b: 1", "e7e8r: 1", "e1c1: 1"}) {
        EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), name)) << name;
    }
    // Castling is generated last, so it stands directly before the total.
    EXPECT_EQ("e1c1: 1", lines[lines.size() - 2]);
}

TEST_F(UciTest, PositionMovesArePlayedAsGameMoves) {
    EXPECT_EQ(Lines{}, Send("position startpos moves e2e4 e7e5 g1f3"));
    EXPECT_EQ(3, rules::HistoryIndex);
    // The record holds four capital letters and digits for each half-move, without separators.
    EXPECT_EQ("E2E4E7E5G1F3", rules::GameMoveText);
    EXPECT_EQ(rules::Black, rules::RootSide);
    EXPECT_EQ(rules::SideToMove, rules::RootSide);
    EXPECT_EQ(3, rules::ReplayEnd);
    const Lines shown = Send("d");
    // Eight ranks from the eighth down to the first, then the FEN line.
    ASSERT_EQ(9u, shown.size());
    EXPECT_EQ("rnbqkbnr", shown[0]);
    EXPECT_EQ("pppp.ppp", shown[1]);
    EXPECT_EQ("RNBQKB.R", shown[7]);
    EXPECT_EQ("Fen: rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2", shown[8]);
    Send("position fen 8/4P1k1/8/8/8/8/8/4K3 w - - 0 1 moves e7e8n");
    // The promotion letter decides the piece: e8 holds a knight, not a queen.
    EXPECT_EQ(rules::Knight, rules::Board[95]);
    Send("position startpos moves e2e4 d7d5 e4e5 f7f5 e5f6");
    // The en passant capture on f6 also removes the pawn from f5, which is why the fifth rank
    // shows only d5.
    EXPECT_EQ("Fen: rnbqkbnr/ppp1p1pp/5P2/3p4/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 3", Fen());
    Send("position startpos moves e2e4 e7e5 e1e2 e8e7 e2e1 e7e8");
    // Both kings are home again, but having moved they have lost the castling rights. Four king
    // moves make the clock 4.
    EXPECT_EQ("Fen: rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w - - 4 4", Fen());
}

TEST_F(UciTest, MovesGoOnAfterTheGameIsDrawn) {
    // The initial position stands for the third time after eight half-moves. The last two are
    // still played and recorded, and the position they reach has then occurred three times as
    // well.
    Send("position startpos moves g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 g1f3 g8f6");
    EXPECT_EQ(10, rules::HistoryIndex);
    EXPECT_TRUE(rules::RepetitionDraw);
    EXPECT_TRUE(rules::GameOver);
}

TEST_F(UciTest, FenInfersTouchedSquaresCastledKingsAndCounts) {
    struct Case {
        const char* Fen;
        std::vector<int> Touched;  // squares with TouchCount 1; all others 0
        int WhiteCastled;
        int BlackCastled;
    };
    // A missing right marks the rook's home square as touched, and the king's too when both rights
    // are gone: "Kq" gives a1 (21) and h8 (98). Kings on g1 and c8 with the rook beside them count
    // as castled. In the last case White's rights are claimed with the king on f1, so they are
    // dropped and 21, 25 and 28 are touched.
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {}, 0, 0},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1", {21, 98}, 0, 0},
        {"r3k2r/8/8/8/8/8/8/R3K2R b - - 0 1", {21, 25, 28, 91, 95, 98}, 0, 0},
        {"2kr3r/8/8/8/8/8/8/R4RK1 w - - 0 1", {21, 25, 28, 91, 95, 98}, 1, 1},
        {"r3k2r/8/8/8/8/8/8/R4K1R w KQkq - 0 1", {21, 25, 28}, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Lines{}, Send(std::string("position fen ") + c.Fen)) << c.Fen;
        // The range also runs over the border numbers between the ranks, such as 29 and 30, which
        // must stay 0.
        for (int s = 21; s <= 98; ++s) {
            const bool touched =
                std::find(c.Touched.begin(), c.Touched.end(), s) != c.Touched.end();
            EXPECT_EQ(touched ? 1 : 0, rules::TouchCount[s]) << c.Fen << " square " << s;
        }
        EXPECT_EQ(c.WhiteCastled, rules::HasCastledOf(rules::White)) << c.Fen;
        EXPECT_EQ(c.BlackCastled, rules::HasCastledOf(rules::Black)) << c.Fen;
    }
    Send("position fen 4k3/8/8/3pP3/8/8/8/4K3 w - d6 75 40");
    EXPECT_EQ(74, rules::EpTarget[0]);
    // The clock of 75 is kept as 49 in the count used by the rules, while "d" goes on showing 75.
    EXPECT_EQ(49, rules::ReversibleCount);
    EXPECT_EQ(rules::White, rules::SideToMove);
    EXPECT_EQ(rules::White, rules::RootSide);
    EXPECT_EQ("Fen: 4k3/8/8/3pP3/8/8/8/4K3 w - d6 75 40", Fen());
    // Five king moves, e5e6 and the en passant capture e5d6.
    EXPECT_EQ("Nodes searched: 7", Send("go perft 1").back());
    EXPECT_EQ(49, rules::ReversibleCount);
    Send("position fen 4k3/8/8/8/8/8/8/4K2R b K - 3 17 moves e8d8");
    // Black's move raises the move number as well as the clock.
    EXPECT_EQ("Fen: 3k4/8/8/8/8/8/8/4K2R w K - 4 18", Fen());
}

// Every refused line but a position answers one error line and leaves the position as it was.
TEST_F(UciTest, BadLinesAreRefusedAndChangeNothing) {
    const char* const lines[] = {
        "foo",          "go perft",    "go perft x", "go perft 0", "go perft 31",
        "go perft 2 3", "isready now", "d board",    "uci x",
    };
    for (const char* line : lines) {
        Send("position startpos moves e2e4 e7e5");
        const std::string before = Fen();
        const Lines reply = Send(line);
        ASSERT_EQ(1u, reply.size()) << line;
        EXPECT_EQ(0u, reply[0].rfind("info string error: ", 0)) << line << ": " << reply[0];
        // The prefix "info string error: " is 19 characters long, so a reply must say something
        // after it.
        EXPECT_LT(19u, reply[0].size()) << line;
        EXPECT_EQ(before, Fen()) << line;
        EXPECT_EQ(2, rules::HistoryIndex) << line;
        EXPECT_EQ("E2E4E7E5", rules::GameMoveText) << line;
    }
}

// After a refused position there is none: a go answers bestmove 0000 until a valid one comes,
// never a move of the game before.
TEST_F(UciTest, RefusedPositionLeavesNoPosition) {
    // Some entries break the rules of chess rather than the syntax. The rook on e2 checks the side
    // that is not to move, and a rook and two knights check the king on e1 at once. An en passant
    // square is given where no pawn has just made a double step, and a promotion letter follows a
    // move that promotes nothing.
    const char* const lines[] = {
        "position",
        "position startpos e2e4",
        "position startpos moves e2e5",
        "position startpos moves e2e4 e2e4",
        "position startpos moves e4e2",
        "position startpos moves e2e4q",
        "position startpos moves e2e4 x",
        "position fen 8/8/8/8/8/8/8/8 w - - 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w KQkq - 0 1",
        "position fen rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRR w KQkq - 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8 w KQkq - 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkqK - 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e6 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - -1 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 x",
        "position fen 4k3/8/8/8/8/8/4R3/4K3 w - - 0 1",
        "position fen 4r2k/8/8/8/8/3n1n2/8/4K3 w - - 0 1",
        "position fen 4k3/8/8/8/8/8/8/4KK2 w - - 0 1",
        "position fen P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
        "position fen QQQQk3/QQQQ4/QQ6/8/8/8/8/4K3 w - - 0 1",
        "position fen 4k3/8/8/8/8/8/8/4K3 w - - 0 1 moves e1e3",
        "position fen 4k3/4P3/8/8/8/8/8/4K3 w - - 0 1 moves e7e8",
        "position fen 4k3/8/8/8/8/8/8/4K3 w - - 0 1 0",
    };
    for (const char* line : lines) {
        // A valid game comes first, so that a go which still used the old position would show
        // itself by a real move.
        Send("position startpos moves e2e4 e7e5");
        const Lines reply = Send(line);
        ASSERT_EQ(1u, reply.size()) << line;
        EXPECT_EQ(0u, reply[0].rfind("info string error: no position until a valid one: ", 0))
            << line << ": " << reply[0];
        EXPECT_EQ(
            Lines({"info string no position: the last position line was refused", "bestmove 0000"}),
            Send("go depth 1"))
            << line;
        // A single line in place of nine from "d", or of a move list from perft, shows that
        // neither falls back on the earlier game.
        EXPECT_EQ(1u, Send("d").size()) << line;
        EXPECT_EQ(1u, Send("go perft 1").size()) << line;
    }
    Send("position startpos moves e2e4");
    // The square e3 is shown after the double step even though no black pawn could capture there.
    EXPECT_EQ("Fen: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", Fen());
}

// A GUI sends the whole game with every move: past the record's size the game is set up again
// from a recent position, keeping the moves since the last pawn move for the draw rules.
TEST_F(UciTest, GamesLongerThanTheRecordAreSetUp) {
    std::string shuffle;
    // Each round is four half-moves that restore the position, so one shuffle is 520 and the whole
    // game 1044.
    for (int i = 0; i < 130; ++i) {
        shuffle += " g1f3 g8f6 f3g1 f6g8";
    }
    const std::string line = "position startpos moves e2e4 e7e5" + shuffle + " d2d4 d7d6" + shuffle;
    EXPECT_EQ(Lines{}, Send(line));
    // The clock counts the 520 half-moves since d7d6, and 1044 half-moves make it move 523. Both
    // survive the new setup, although the record holds fewer moves than were played.
    EXPECT_EQ("Fen: rnbqkbnr/ppp2ppp/3p4/4p3/3PP3/8/PPP2PPP/RNBQKBNR w KQkq - 520 523", Fen());
    EXPECT_LT(rules::HistoryIndex, rules::GameRecordSize);
    EXPECT_EQ("Nodes searched: 1216", Send("go perft 2").back());
}

// The half-move clock and the move number of "d" are the real counts, not capped or wrapped.
TEST_F(UciTest, ShownCountsAreTheRealOnes) {
    Send("position fen 4k3/8/8/8/8/8/8/4K2R w - - 300 200 moves h1h2 e8d8");
    // Two quiet half-moves take the clock from 300 to 302, and Black's reply takes the move number
    // to 201.
    EXPECT_EQ("Fen: 3k4/8/8/8/8/8/7R/4K3 w - - 302 201", Fen());
}

// Tokens are split at any white space; bytes echoed in an error are escaped and cut.
TEST_F(UciTest, WhiteSpaceAndEchoes) {
    EXPECT_EQ(Lines{}, Send("position\tstartpos  \t moves\te2e4 \v"));
    EXPECT_EQ("Fen: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", Fen());
    // The backslash is itself escaped, as \x5c, so an echoed one cannot be mistaken for the start
    // of an escape.
    EXPECT_EQ(Lines{"info string error: unknown command 'f\\x01\\xff\\x5co'"},
              Send("f\x01\xff\\o"));
    const Lines cut = Send(std::string(5000, 'x'));
    ASSERT_EQ(1u, cut.size());
    EXPECT_GT(200u, cut[0].size());
    EXPECT_EQ("...", cut[0].substr(cut[0].size() - 3));
}

// The front-end's one reset puts back what a session leaves: the options, a refused position,
// an input that has ended, a quit.
TEST_F(UciTest, ResetPutsTheFrontEndBackAsAtStart) {
    Send("setoption name OwnBook value false");
    Send("position startpos moves e2e5");
    // Set by hand, because lines passed in by Send neither end the input nor reach the quit flag
    // here.
    uci::InputEnded = true;
    uci::QuitSeen = true;
    uci::ResetUci();
    EXPECT_TRUE(uci::OwnBook);
    EXPECT_TRUE(uci::PositionValid);
    EXPECT_TRUE(uci::PositionWords.empty());
    EXPECT_FALSE(uci::InputEnded);
    EXPECT_FALSE(uci::QuitSeen);
    // The book answers only if both the option and a usable position are back, so this checks the
    // reset through a real go.
    EXPECT_EQ("info string book move", Send("go depth 3").front());
}

}  // namespace
