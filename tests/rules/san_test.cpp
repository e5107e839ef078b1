/*
 * Writes legal moves in the English short notation of game files and reads many spellings back to
 * the same move. Positions are loaded from FEN text into the global game state, and moves are
 * compared by their entry text, such as E2E4. Refusals are tested apart from the table, and a last
 * test replays a whole game and checks that doing so leaves the game state alone.
 */
#include "rules/san.h"

#include <gtest/gtest.h>

#include "record/game_move.h"
#include "rules/fen.h"
#include "rules/game_state.h"
#include "rules/move_entry.h"
#include "rules/notation.h"

namespace {

// A failed ASSERT leaves only this helper, not the test that called it; the failure is still
// recorded.
void SetUpFen(const char* text) {
    rules::NewGame();
    rules::FenPosition fen;
    ASSERT_EQ(rules::FenFault::FenOk, rules::ParseFenText(text, fen)) << text;
    rules::SetFenPosition(fen);
}

// Both directions on one table: the move written, and every spelling of it read back.
TEST(San, WrittenAndReadInEveryStyle) {
    struct Case {
        const char* Fen;
        const char* Entry;  // the move as PlayMoveText takes it
        const char* San;
        std::initializer_list<const char*> Spellings;
    };
    const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    // The table covers how a piece is told apart. Knights on a1 and a5 share a file, so the rank
    // is named: N1b3. With knights on c7, c3 and e3, the one on c3 shares its file with one and
    // its rank with the other and needs both, Nc3d5, while Ned5 is enough for the third. Check
    // marks are not held against the reader: O-O+ is accepted though the castling gives no check.
    const Case cases[] = {
        {start, "E2E4", "e4", {"e2e4", "e2-e4", "e4!", "e4?!"}},
        {start, "G1F3", "Nf3", {"Ng1f3", "Ng1-f3", "g1f3", "g1-f3", "Sf3", "Sg1-f3"}},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
         "E5D6",
         "exd6",
         {"exd6e.p.", "exd6", "e5xd6ep.", "e5d6ep", "exd6ep", "e5-d6"}},
        {"8/8/8/2k5/3pP3/8/5K2/8 b - e3 0 1",
         "D4E3",
         "dxe3+",
         {"dxe3e.p.+", "d4xe3+ep.", "dxe3ep+"}},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1",
         "E1G1",
         "O-O",
         {"0-0", "O-O+", "e1g1", "Kg1", "e1-g1"}},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "E1C1", "O-O-O", {"0-0-0", "e1c1", "e1-c1"}},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "A1D1", "Rd1", {"Rad1", "Ra1-d1+", "Tad1", "a1-d1"}},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "H1F1", "Rf1", {"Rhf1", "Rh1f1"}},
        {"4k3/8/8/N7/8/8/8/N3K3 w - - 0 1", "A1B3", "N1b3", {"N1b3", "Na1b3"}},
        {"7k/2N5/8/8/8/2N1N3/8/4K3 w - - 0 1", "C3D5", "Nc3d5", {"Nc3d5", "Nc3-d5"}},
        {"7k/2N5/8/8/8/2N1N3/8/4K3 w - - 0 1", "E3D5", "Ned5", {"Ned5", "Sed5", "e3-d5"}},
        {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1",
         "A7B8S",
         "axb8=N",
         {"axb8N", "a7b8n", "axb8=N", "axb8=S", "a7-b8S", "a7xb8s", "Sa7xb8"}},
        {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1",
         "A7A8",
         "a8=Q+",
         {"a8=Q", "a8Q+", "a7a8q", "a8=D", "a7-a8D+", "Da7-a8+"}},
        {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2",
         "D8H4",
         "Qh4#",
         {"Qh4#", "Qd8-h4#", "Qh4++", "Dh4#", "Dd8h4"}},
    };
    for (const Case& c : cases) {
        SetUpFen(c.Fen);
        rules::Move move{};
        bool found = false;
        // The move is taken from the legal list, so it carries all the fields the generator fills
        // in, which the entry text alone does not.
        for (const rules::Move& m : rules::LegalMoves()) {
            if (rules::MoveEntryText(m) == c.Entry) {
                move = m;
                found = true;
            }
        }
        ASSERT_TRUE(found) << c.Fen << " " << c.Entry;
        EXPECT_EQ(c.San, rules::SanText(move)) << c.Fen;
        for (const char* spelling : c.Spellings) {
            rules::Move read{};
            ASSERT_EQ(1, rules::ParseSan(spelling, read)) << c.Fen << " " << spelling;
            EXPECT_EQ(rules::MoveEntryText(move), rules::MoveEntryText(read)) << spelling;
        }
    }
}

TEST(San, RefusesWhatNamesNoneOrSeveralMoves) {
    SetUpFen("7k/2N5/8/8/8/2N1N3/8/4K3 w - - 0 1");
    // All three knights reach d5, so Nd5 is ambiguous, and N3d5 still fits those on c3 and e3.
    // Others name a move that is not possible here, carry a misplaced sign or are no move at all.
    for (const char* text :
         {"Nd5", "N3d5",   "Nd5x", "e4",  "Ke3x", "Kd1d2", "O-O",   "",    "xx",  "Z9",
          "1-0", "Ne4-e5", "a8=Q", "Sd5", "S3d5", "Kxe2",  "c3xd5", "Bd5", "nd5", "ep"}) {
        rules::Move move{};
        EXPECT_EQ(0, rules::ParseSan(text, move)) << text;
    }
    SetUpFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    rules::Move move{};
    // A pawn cannot become a king, and the next text names two different pieces for one promotion.
    EXPECT_EQ(0, rules::ParseSan("a8=K", move));
    EXPECT_EQ(0, rules::ParseSan("Da7a8=S", move));
    ASSERT_EQ(1, rules::ParseSan("a8", move));  // a missing piece is a queen
    EXPECT_EQ(rules::Queen, move.Promotion);
}

TEST(San, GameReplayedFromItsStartLeavesTheGameAsItWas) {
    SetUpFen("4k3/8/8/8/8/8/8/R3K2R b KQ - 5 30");
    for (const char* text : {"E8D7", "A1D1", "D7C6", "E1G1"}) {
        // PlayMoveText is called for Black and White in turn, so RootSide has to follow.
        rules::RootSide = rules::SideToMove;
        ASSERT_EQ(1, record::PlayMoveText(text)) << text;
    }
    // Taken before GameSan, which has to go back to the start position to write each move; the
    // same text afterwards shows the game was restored.
    const std::string fen = rules::CurrentFen();
    const std::vector<std::string> expected = {"Kd7", "Rd1+", "Kc6", "O-O"};
    EXPECT_EQ(expected, rules::GameSan());
    EXPECT_EQ(fen, rules::CurrentFen());
    // Four single moves were played, and the index must still point at the last of them.
    EXPECT_EQ(4, rules::HistoryIndex);
    EXPECT_EQ("4k3/8/8/8/8/8/8/R3K2R b KQ - 5 30", rules::StartFen);
}

}  // namespace
