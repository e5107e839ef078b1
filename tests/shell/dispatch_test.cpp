/*
 * Feeds typed text to shell::Dispatch and checks the settings, level, quit flag or game it leaves
 * behind. These are globals shared by all tests, so the fixture sets the defaults, a new game and
 * a cleared quit flag before each one. The move cases go further and set up a position of their
 * own for every text. InRect, the bounds check for screen points, is tested without the fixture.
 */
#include "shell/dispatch.h"

#include <gtest/gtest.h>

#include "devices/sound.h"
#include "engine/level.h"
#include "rules/fen.h"
#include "rules/game_state.h"
#include "rules/san.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen/layout.h"
#include "screen/menu.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace {

class DispatchTest : public ::testing::Test {
   protected:
    void SetUp() override {
        shell::SetSettingDefaults();
        rules::NewGame();
        shell::QuitRequested = false;
    }
};

TEST_F(DispatchTest, TogglesFlipTheirSettingInAnyCase) {
    struct Case {
        const char* Text;
        // A lambda without captures converts to this pointer. It reads the global when called, so
        // one case can be read before and after a command.
        bool (*Read)();
    };
    const Case cases[] = {
        {"ton", [] { return devices::SoundOn; }},
        {"Ka", [] { return screen::ShowCoordinates; }},
        {"BD", [] { return screen::BoardRotated; }},
        {"info", [] { return screen::InfoOn; }},
        {"dr", [] { return screen::PrinterOn == 1; }},
        {"mZ", [] { return screen::ComputerOff == 1; }},
    };
    for (const Case& c : cases) {
        // Each word is sent twice: the first must change the setting, the second restore it. The
        // test thus needs no knowledge of the defaults and leaves them as they were.
        bool before = c.Read();
        shell::Dispatch(c.Text);
        EXPECT_NE(before, c.Read()) << c.Text;
        shell::Dispatch(c.Text);
        EXPECT_EQ(before, c.Read()) << c.Text;
    }
}

TEST_F(DispatchTest, BookWordsSetRatherThanToggle) {
    // Sent twice on purpose: a toggle would have switched the book on again.
    shell::Dispatch("buchaus");
    shell::Dispatch("buchaus");
    EXPECT_FALSE(screen::BookEnabled);
    shell::Dispatch("BUCHAN");
    EXPECT_TRUE(screen::BookEnabled);
}

TEST_F(DispatchTest, AnalysisSetsModeAndFullDepth) {
    // Starts from another depth, so the 30 below can only come from the command.
    engine::SearchDepth = 5;
    shell::Dispatch("as");
    EXPECT_EQ(engine::LevelAnalysis, engine::LevelMode);
    EXPECT_EQ(30, engine::SearchDepth);
}

TEST_F(DispatchTest, EnRequestsTheEndButNearMissesDoNot) {
    // The near misses come first, because the flag would stay true after a match and hide them. A
    // blank on either side, a shorter and a longer word are all refused.
    for (const char* text : {"EN ", " EN", "E", "ENDE"}) {
        shell::Dispatch(text);
        EXPECT_FALSE(shell::QuitRequested) << text;
    }
    shell::Dispatch("eN");
    EXPECT_TRUE(shell::QuitRequested);
}

// After the command words and the two squares, a typed SAN in any case, English or German, is
// the move it names when no other legal move could be meant; B and D may be piece or file.
TEST_F(DispatchTest, TypedSanPlaysTheOneMoveItCanMean) {
    struct Case {
        const char* Fen;
        const char* Text;
        const char* Played;  // the move as PlayMoveText takes it; "" refused
    };
    const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const char* open = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    const char* castle = "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1";
    // Knights on c7, c3 and e3 all reach d5. "SD5" is therefore refused, "s3d5" still leaves two,
    // and "NED5" leaves only the one on e3.
    const char* knights = "7k/2N5/8/8/8/2N1N3/8/4K3 w - - 0 1";
    const char* promotion = "1r5k/P7/8/8/8/8/8/4K3 w - - 0 1";
    // The letter is judged by the legal moves of the position. "DXE5" is refused while both the
    // queen on h2 and the pawn on d4 can take on e5, but "DH5" is accepted because only the queen
    // on d1 can reach h5. Promotion pieces come out as German letters, so "AXB8L" gives a bishop.
    const Case cases[] = {
        {start, "nf3", "G1F3"},
        {start, "SF3", "G1F3"},
        {start, "e4", "E2E4"},
        {start, "e4e2", "E2E4"},  // the two squares in either order, as before
        {start, "g1-f3", "G1F3"},
        {start, "nd2", ""},
        {start, "nxf3", ""},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "sf6", "G8F6"},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "E5", "E7E5"},
        {open, "bc4", ""},  // the bishop, or the c-pawn written with the program's B
        {open, "LC4", "F1C4"},
        {open, "c4", "C2C4"},
        {open, "Bb5", "F1B5"},
        {open, "BD4", "D2D4"},  // the pawn, written as the program writes it
        {"4k3/8/8/4p3/3P4/8/7Q/4K3 w - - 0 1", "DXE5", ""},  // Dxe5 or dxe5
        {"4k3/8/8/4p3/3P4/8/7Q/4K3 w - - 0 1", "qxe5", "H2E5"},
        {"4k3/8/8/4p3/3P4/8/7Q/4K3 w - - 0 1", "d4xe5", "D4E5"},
        {"4k3/8/8/4p3/3P4/8/8/3QK3 w - - 0 1", "DH5", "D1H5"},
        {castle, "o-o", "E8G8"},
        {castle, "0-0-0", "E8C8"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O-O", "E1C1"},
        {knights, "SD5", ""},
        {knights, "s3d5", ""},
        {knights, "NED5", "E3D5"},
        {knights, "nc3-d5", "C3D5"},
        {promotion, "a8=s", "A7A8S"},
        {promotion, "AXB8L", "A7B8L"},
        {promotion, "a8", "A7A8"},
        {promotion, "Sa7xb8", "A7B8S"},  // as the move list shows it
        {promotion, "a8=k", ""},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "EXD6EP", "E5D6"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "exd6 e.p.", ""},
    };
    for (const Case& c : cases) {
        rules::NewGame();
        rules::FenPosition fen;
        ASSERT_EQ(rules::FenFault::FenOk, rules::ParseFenText(c.Fen, fen)) << c.Fen;
        rules::SetFenPosition(fen);
        // With the computer on, a reply could follow the typed move, and the check for exactly one
        // half-move would fail.
        screen::ComputerOff = 1;
        shell::Dispatch(c.Text);
        if (*c.Played == 0) {
            EXPECT_EQ(0, rules::HistoryIndex) << c.Fen << " " << c.Text;
            // The whole FEN is compared, so a refused text may not change the side to move, the
            // castling rights, the en passant square or the counters either.
            EXPECT_EQ(c.Fen, rules::CurrentFen()) << c.Text;
        } else {
            // ASSERT, because the entry read next exists only if a move was played; the record's
            // first move stands at index 1.
            ASSERT_EQ(1, rules::HistoryIndex) << c.Fen << " " << c.Text;
            EXPECT_EQ(c.Played, rules::MoveEntryText(rules::GameRecord[1])) << c.Text;
        }
    }
}

TEST(InRect, BoundsInclusiveAndUnsigned) {
    const screen::Rect& g = screen::GridRect;
    EXPECT_TRUE(shell::InRect(g.X1, g.Y1, g.X1, g.Y1, g.X2, g.Y2));
    EXPECT_TRUE(shell::InRect(g.X2, g.Y2, g.X1, g.Y1, g.X2, g.Y2));
    EXPECT_FALSE(shell::InRect(g.X2 + 1, 100, g.X1, g.Y1, g.X2, g.Y2));
    EXPECT_FALSE(shell::InRect(100, g.Y1 - 1, g.X1, g.Y1, g.X2, g.Y2));
    // A negative coordinate compares as a large unsigned number.
    EXPECT_FALSE(shell::InRect(-1, 100, 0, 0, 639, 479));
    // Shows that the comparison is 16 bits wide: -1 becomes 65535 and just meets the right edge.
    // As a 32-bit number it would be 4294967295 and lie outside.
    EXPECT_TRUE(shell::InRect(-1, 0, 0, 0, 65535, 0));
}

}  // namespace
