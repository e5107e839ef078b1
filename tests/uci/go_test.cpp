/*
 * Sends UCI command lines through the fixture and checks the lines that come back, together with
 * engine and rules globals read after the search. GoTest puts ScriptedLine in place of the reader
 * the engine polls while it thinks, so a test fills LinesDuringSearch before it sends the go. Most
 * answers pass through BestMove, which proves the move legal by sending the position again with
 * that move added. That leaves the front end one move further on, so a test that needs the old
 * position must send it again. The last two tests call the score and time functions directly,
 * without the fixture.
 */
#include "uci/go.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/search.h"
#include "engine/think.h"
#include "platform/clock.h"
#include "rules/game_state.h"
#include "tests/uci/uci_fixture.h"
#include "uci/listen.h"
#include "uci/options.h"
#include "uci/time_control.h"

namespace {

using uci_test::UciTest;

// Lines that arrive while the engine thinks, all there at its first poll.
std::deque<std::string> LinesDuringSearch;
bool InputEndsAfterScript;  // the input ends after the lines, rather than waiting for more

// Hands out the queue from the front, one line per call, and writes to line only when it returns
// Line. Once the queue is empty, Waiting means that nothing more will end the search from outside:
// it must stop by its own limit.
uci::InputState ScriptedLine(std::string& line, bool) {
    if (LinesDuringSearch.empty()) {
        return InputEndsAfterScript ? uci::InputState::Ended : uci::InputState::Waiting;
    }
    line = LinesDuringSearch.front();
    LinesDuringSearch.pop_front();
    return uci::InputState::Line;
}

// The number after word in an info line, or -1.
int InfoNumber(const std::string& line, const std::string& word) {
    // The spaces on both sides keep "depth" from matching inside "seldepth". In "info depth 4
    // seldepth 9" the match for seldepth is at 12, and 12 + 8 + 2 = 22 is where the 9 begins; stoi
    // then stops at the first character that is no digit.
    const std::size_t at = line.find(" " + word + " ");
    // A real value of -1 looks the same as a missing word, so a caller that must tell them apart
    // checks for the word first.
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + word.size() + 2));
}

// Matches anywhere in a line, so callers end a number with a space: "info depth 5 " does not match
// depth 50.
bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&part](const std::string& l) { return l.find(part) != std::string::npos; });
}

class GoTest : public UciTest {
   protected:
    void SetUp() override {
        UciTest::SetUp();
        LinesDuringSearch.clear();
        InputEndsAfterScript = false;
        // The hook is a global that the engine calls during a search; the queue is cleared before
        // it so that no line of an earlier test is served.
        uci::ReadLineDuringSearch = ScriptedLine;
        // With the book on, a go from the start position could be answered without a search, and
        // the checks on nodes, depth and time would have nothing to measure.
        uci::OwnBook = false;
    }
    void TearDown() override {
        // Tests change options both by setoption and by assignment; the reset keeps those values
        // from reaching the next test.
        uci::ResetOptions();
        UciTest::TearDown();
    }

    // The move of the bestmove line, after checking that it is legal in the position sent.
    std::string BestMove(const std::vector<std::string>& lines, const std::string& position) {
        EXPECT_FALSE(lines.empty());
        // A prefix test on the last line only: nothing may follow the bestmove. The failure is not
        // fatal, so the caller goes on with an empty move.
        if (lines.empty() || lines.back().rfind("bestmove ", 0) != 0) {
            ADD_FAILURE() << "no bestmove";
            return "";
        }
        // "bestmove " has 9 characters. In "bestmove e2e4 ponder e7e5" the next space is at 13,
        // which gives 4 characters; without a ponder move find returns npos, and substr cuts the
        // huge count at the end of the line.
        const std::string move = lines.back().substr(9, lines.back().find(' ', 9) - 9);
        const bool moves = position.find(" moves ") != std::string::npos;
        // A position line that is accepted gets no reply, so any reply means the move was refused.
        // A position that already has a moves list gets the move appended to it, others get a new
        // list.
        const std::vector<std::string> replies = Send(position + (moves ? " " : " moves ") + move);
        EXPECT_TRUE(replies.empty()) << move << " is not legal";
        return move;
    }
};

TEST_F(GoTest, DepthAnswersWithTheThinksMoveAndFinalCounts) {
    const std::vector<std::string> lines = Send("go depth 4");
    ASSERT_GE(lines.size(), 2u);
    // The last line is the bestmove, so the one before it is the final info line; the size check
    // above keeps the index valid.
    const std::string& last = lines[lines.size() - 2];
    EXPECT_EQ(0u, last.rfind("info depth 4 seldepth ", 0)) << last;
    EXPECT_NE(std::string::npos, last.find(" score cp " + std::to_string(engine::LastScore) +
                                           " nodes " + std::to_string(engine::NodeCount) + " nps "))
        << last;
    // Checks and captures reach past the depth searched in full.
    EXPECT_GT(InfoNumber(last, "seldepth"), 4) << last;
    const std::string pv = last.substr(last.find(" pv ") + 4);
    const std::string move = BestMove(lines, "position startpos");
    EXPECT_EQ(0u, pv.rfind(move, 0));
    // The ponder move is the second move of the pv: after a four-letter move and a space it starts
    // at 5.
    EXPECT_EQ("bestmove " + move + " ponder " + pv.substr(5, 4), lines.back());
}

TEST_F(GoTest, MateInOneIsReportedAsMateOne) {
    Send("position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    const std::vector<std::string> lines = Send("go depth 3");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(std::string::npos, lines[lines.size() - 2].find("score mate 1 "));
    // The game ends with this move, so no ponder move follows it.
    EXPECT_EQ("bestmove a1a8", lines.back());
    Send("position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1 moves a1a8");
    const std::vector<std::string> mated = Send("go depth 3");
    // With no legal move there is nothing to search: one info line at depth 0 and the null move
    // 0000 are the whole answer.
    ASSERT_EQ(2u, mated.size());
    EXPECT_EQ(0u, mated[0].rfind("info depth 0 seldepth 0 score mate 0 nodes ", 0)) << mated[0];
    EXPECT_EQ("bestmove 0000", mated[1]);
    // Stalemate: the king on h8 is not in check but has no square to go to, so the score is cp 0
    // and not mate 0.
    Send("position fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
    EXPECT_EQ(0u, Send("go depth 3")[0].rfind("info depth 0 seldepth 0 score cp 0 nodes ", 0));
}

TEST_F(GoTest, StopDuringInfiniteAnswersWithALegalMove) {
    LinesDuringSearch = {"isready", "stop"};
    const std::vector<std::string> lines = Send("go infinite");
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "readyok"));
    BestMove(lines, "position startpos");
    // An infinite search has no limit of its own, so the low node count shows that the stop was
    // taken early.
    EXPECT_LT(engine::NodeCount, 5000);
}

TEST_F(GoTest, QuitDuringASearchEndsIt) {
    LinesDuringSearch = {"quit"};
    // The quit still gets its bestmove; QuitSeen only records that the program is to end.
    const std::vector<std::string> lines = Send("go infinite");
    BestMove(lines, "position startpos");
    EXPECT_TRUE(uci::QuitSeen);
}

TEST_F(GoTest, LinesDuringTheSearchWaitForItsEnd) {
    LinesDuringSearch = {"position startpos moves e2e4", "stop"};
    Send("go infinite");
    // "Static evaluation: " has 19 characters. The value -4 belongs to the position after e2e4,
    // where the start position gives 0, so the line that came during the search was carried out
    // after it.
    EXPECT_EQ(-4, std::stoi(Send("eval").back().substr(19)));
}

TEST_F(GoTest, TimedSearchesEndByTheClock) {
    for (const char* go : {"go movetime 1000", "go wtime 30000 btime 4000 winc 0 binc 100"}) {
        Send("position startpos");
        const std::vector<std::string> lines = Send(go);
        BestMove(lines, "position startpos");
        // No line is scripted, so only the clock can end these searches; the node floor shows that
        // they did not give up at once.
        EXPECT_GT(engine::NodeCount, 20000) << go;
    }
}

TEST_F(GoTest, BookMoveFromTheOwnBook) {
    Send("setoption name OwnBook value true");
    const std::vector<std::string> lines = Send("go depth 5");
    // Exactly two lines, the note and the bestmove: a searched answer would bring info lines with
    // a depth.
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("info string book move", lines[0]);
    BestMove(lines, "position startpos");
}

TEST_F(GoTest, RootMovesAreAnnouncedAfterASecond) {
    const std::vector<std::string> lines = Send("go movetime 3000");
    const auto announced = [](const std::string& l) {
        return l.find(" currmove ") != std::string::npos;
    };
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), announced));
    // The line before the bestmove must be the final result, not an announcement.
    EXPECT_FALSE(announced(lines[lines.size() - 2]));
    BestMove(lines, "position startpos");
}

TEST_F(GoTest, RefusedLines) {
    for (const char* line :
         {"setoption name Hash value 1", "setoption name OwnBook value maybe",
          "setoption name Ponder value 1", "setoption name Ponder", "eval now", "bench x",
          "bench 31", "bench strong x", "bench strong 3 4", "bench 3 strong"}) {
        // Each refused line gets exactly one error line, while the accepted ones below get no
        // reply at all.
        const std::vector<std::string> lines = Send(line);
        ASSERT_EQ(1u, lines.size()) << line;
        EXPECT_EQ(0u, lines[0].rfind("info string error: ", 0)) << line;
    }
    EXPECT_TRUE(Send("setoption name OwnBook value true").empty());
    EXPECT_TRUE(uci::OwnBook);
    EXPECT_TRUE(Send("setoption name Ponder value true").empty());
    EXPECT_TRUE(Send("ponderhit").empty());  // the search it was meant for has ended
    EXPECT_TRUE(Send("stop").empty());
}

// A GUI waits for the bestmove: every go ends with one, whatever its words; a word that cannot
// be used is noted, a number below the least is the smallest search.
TEST_F(GoTest, EveryGoEndsWithALegalBestMove) {
    const struct {
        const char* Go;
        // Cases without a time, node or depth limit need a stop here, since the scripted input
        // otherwise waits forever.
        std::deque<std::string> During;  // lines that arrive while it thinks
    } cases[] = {
        {"go nodes 1000", {}},
        {"go nodes -3", {}},
        {"go mate 2", {}},
        {"go mate 0", {}},
        {"go searchmoves e2e4 depth 3", {}},
        {"go searchmoves e2e5 depth 2", {}},
        {"go depth 2 searchmoves", {}},
        {"go ponder", {"ponderhit", "stop"}},
        {"go ponder wtime 1000 btime 1500", {"ponderhit"}},
        {"go ponder movetime 100", {"stop"}},
        {"go movetime 0", {}},
        {"go movetime -5", {}},
        {"go depth 0", {}},
        {"go depth x", {}},
        {"go depth 2 movetime", {}},
        {"go wtime -100 btime 5000", {}},
        {"go btime 1000", {}},
        {"go wtime 1 btime 99999999999", {}},
        {"go wtime 1000 btime 2500 winc 10 binc 40 movestogo 5", {}},
        {"go", {"stop"}},
        {"go infinite", {"  stop\t"}},
        {"go\tinfinite  depth 2", {"stop"}},
        {"go foo depth 2", {}},
    };
    for (const auto& c : cases) {
        // BestMove has left the position of the previous case with a move played, so each case
        // starts from a fresh one.
        Send("position startpos");
        LinesDuringSearch = c.During;
        BestMove(Send(c.Go), "position startpos");
        // An empty queue shows that the search lasted until it had read every scripted line.
        EXPECT_TRUE(LinesDuringSearch.empty()) << c.Go;
        // The ceiling catches a go whose bad or missing number would have turned into no limit at
        // all.
        EXPECT_LT(engine::NodeCount, 500000) << c.Go;
    }
}

TEST_F(GoTest, LimitsOfAGo) {
    const std::vector<std::string> some = Send("go searchmoves a2a3 h2h3 depth 3");
    const std::string move = BestMove(some, "position startpos");
    EXPECT_TRUE(move == "a2a3" || move == "h2h3") << move;
    // No position line comes between, so this go runs on what BestMove left, after a2a3 or h2h3;
    // e2e5 is not legal there either. The note comes before any search output.
    const std::vector<std::string> none = Send("go searchmoves e2e5 depth 1");
    EXPECT_EQ("info string searchmoves names no legal move: every move is searched", none[0]);
    Send("position startpos");
    BestMove(Send("go nodes 2000"), "position startpos");
    // The node limit may be overrun a little before the search notices it: 2000 asked, fewer than
    // 2600 allowed.
    EXPECT_LT(engine::NodeCount, 2600);
    const std::vector<std::string> ignored = Send("go depth 1 foo");
    EXPECT_EQ("info string ignored in go: 'foo'", ignored[0]);
    // Mate in two, for example by c6b6, a8b8 forced, h1h8.
    Send("position fen k7/8/2K5/8/8/8/8/7R w - - 0 1");
    const std::vector<std::string> mate = Send("go mate 2");
    ASSERT_GE(mate.size(), 2u);
    EXPECT_NE(std::string::npos, mate[mate.size() - 2].find(" score mate 2 "));
    // Asking for a mate must also bound the depth, so that the search ends when there is none to
    // find.
    EXPECT_LT(engine::DepthLimit, 10);
}

// Fixed time: the think ends at its deadline in milliseconds; here a key poll takes 10 ms.
TEST_F(GoTest, MoveTimeIsKeptToTheMillisecond) {
    for (const int ms : {10, 50, 230}) {
        Send("position startpos");
        // The span measured includes the position line that BestMove sends to check the move; for
        // 50 ms the result must lie between 50 and 70.
        const std::int64_t before = platform::Milliseconds();
        BestMove(Send("go movetime " + std::to_string(ms)), "position startpos");
        const std::int64_t used = platform::Milliseconds() - before;
        EXPECT_LE(ms, used);
        EXPECT_GE(ms + 20, used);
    }
}

// A ponder search runs until the ponderhit, then on the clock from there.
TEST_F(GoTest, PonderHitStartsTheClock) {
    // Each isready costs one poll before the ponderhit arrives, so the total must exceed the 100
    // ms that count only from the hit.
    LinesDuringSearch = {"isready", "isready", "isready", "ponderhit"};
    const std::int64_t before = platform::Milliseconds();
    BestMove(Send("go ponder movetime 100"), "position startpos");
    EXPECT_GT(platform::Milliseconds() - before, 100);
    EXPECT_TRUE(LinesDuringSearch.empty());
}

// isready and stop are taken at once, also behind a waiting go; quit waits for the count.
TEST_F(GoTest, PerftListensWhileItCounts) {
    LinesDuringSearch = {"isready", "stop"};
    const std::vector<std::string> stopped = Send("go perft 6");
    EXPECT_EQ("readyok", stopped[0]);
    EXPECT_EQ("info string perft stopped", stopped.back());
    // A stopped perft must not cut the next one short: 20 moves with 20 replies each give 400.
    EXPECT_EQ("Nodes searched: 400", Send("go perft 2").back());
    // The go waits behind the running count, yet the isready and stop after it act on the count at
    // once. The go then runs, so its bestmove is the last line.
    LinesDuringSearch = {"go depth 1", "isready", "stop"};
    const std::vector<std::string> queued = Send("go perft 6");
    ASSERT_GE(queued.size(), 3u);
    EXPECT_EQ("readyok", queued[0]);
    EXPECT_NE(queued.end(), std::find(queued.begin(), queued.end(), "info string perft stopped"));
    BestMove(queued, "position startpos");
    Send("position startpos");
    // The quit lets the count reach its full total, but nothing after it is read: the second
    // isready stays unanswered.
    LinesDuringSearch = {"isready", "quit", "isready"};
    const std::vector<std::string> counted = Send("go perft 4");
    EXPECT_EQ(1, std::count(counted.begin(), counted.end(), "readyok")) << "none after the quit";
    EXPECT_EQ("Nodes searched: 197281", counted.back());
    EXPECT_TRUE(uci::QuitSeen);
}

// A ponderhit behind a waiting go ponder is that go's: once it runs it thinks for its movetime,
// although the input has ended by then.
TEST_F(GoTest, PonderHitBehindAWaitingGoBelongsToIt) {
    // The stop ends the infinite search almost at once, so only the second go, thinking for its
    // full movetime, can bring the total to 200 ms.
    LinesDuringSearch = {"go ponder movetime 200", "ponderhit", "stop"};
    InputEndsAfterScript = true;
    const std::int64_t before = platform::Milliseconds();
    const std::vector<std::string> lines = Send("go infinite");
    EXPECT_EQ(2, std::count_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.rfind("bestmove ", 0) == 0; }));
    EXPECT_GE(platform::Milliseconds() - before, 200);
}

// A go takes its position from the last position line and leaves it so: the move it plays
// (searched or from the book) is not played on.
TEST_F(GoTest, GoLeavesThePositionAsItWas) {
    for (const bool book : {false, true}) {
        uci::OwnBook = book;
        Send("position startpos moves e2e4");
        const std::string before = Fen();
        // Two rounds, so that a change left by the first go would show in the second.
        for (int k = 0; k < 2; ++k) {
            BestMove(Send("go depth 2"), "position startpos moves e2e4");
            Send("position startpos moves e2e4");
            EXPECT_EQ(before, Fen()) << book;
        }
        // This go is not followed by BestMove, so the state checked is what the go itself left:
        // one move in the history and Black to move.
        Send("go depth 2");
        EXPECT_EQ(before, Fen()) << book;
        EXPECT_EQ(1, rules::HistoryIndex) << book;
        EXPECT_EQ(rules::Black, rules::SideToMove) << book;
    }
}

// A number past the 32-bit range is the largest (or least) limit there, without a complaint;
// each search below still reaches its depth.
TEST_F(GoTest, LargeNumbersAreTheLargestLimit) {
    const struct {
        const char* Go;
        int Depth;  // the depth the search reaches
    } cases[] = {
        {"go nodes 3000000000 depth 5", 5},
        {"go movetime 99999999999 depth 5", 5},
        {"go wtime 3000000000 btime 2000 depth 5", 5},
        {"go wtime 3000000000 btime 1000 winc 3000000000 binc 0 movestogo 3000000000 depth 5", 5},
        {"go mate 3000000000 depth 4", 4},
        {"go depth 3000000000 nodes 30000", 5},
    };
    for (const auto& c : cases) {
        Send("position startpos");
        const std::vector<std::string> lines = Send(c.Go);
        EXPECT_FALSE(HasLine(lines, "info string")) << c.Go;
        // The depth must be reached, which fails if 3000000000 wraps to a negative 32-bit number
        // and becomes the smallest limit.
        EXPECT_TRUE(HasLine(lines, "info depth " + std::to_string(c.Depth) + " ")) << c.Go;
        BestMove(lines, "position startpos");
    }
    // The same in the other direction: a number below the range must stay a tiny limit and not
    // wrap to a large one, so depth 5 is out of reach.
    const std::vector<std::string> least = Send("go nodes -3000000000 depth 5");
    EXPECT_FALSE(HasLine(least, "info string"));
    EXPECT_FALSE(HasLine(least, "info depth 5 "));
    EXPECT_LT(engine::NodeCount, 1100);
}

// The think's time comes from the clock and increment of the side to move, white or black,
// also when a ponderhit starts it; the other side's are different in every row.
TEST_F(GoTest, ClocksAndIncrementsOfTheSideToMove) {
    const struct {
        const char* Go;
        bool WhiteLong;  // white's own time is long, black's short
    } cases[] = {
        {"go wtime 60000 btime 1000", true},
        {"go wtime 1000 btime 60000", false},
        {"go wtime 3000 btime 3000 winc 3000 binc 0", true},
        {"go wtime 3000 btime 3000 winc 0 binc 3000", false},
        {"go ponder wtime 60000 btime 1000", true},
        {"go ponder wtime 1000 btime 60000 winc 0 binc 500", false},
    };
    for (const auto& c : cases) {
        for (const char* position : {"position startpos", "position startpos moves e2e4"}) {
            const bool white = std::string(position).find("e2e4") == std::string::npos;
            Send(position);
            // Needed by the ponder rows and sent to all. The queue is assigned anew each time, so
            // nothing is left over from the row before.
            LinesDuringSearch = {"ponderhit"};
            const std::int64_t before = platform::Milliseconds();
            BestMove(Send(c.Go), position);
            const std::int64_t used = platform::Milliseconds() - before;
            // True when the side to move has the long time. In the first row White at the start
            // position has 60000 ms and must use over 300; after e2e4 Black has 1000 and must use
            // less.
            if (white == c.WhiteLong) {
                EXPECT_GT(used, 300) << c.Go << " / " << position;
            } else {
                EXPECT_LT(used, 300) << c.Go << " / " << position;
            }
        }
    }
}

// A root move whose score leaves the window says so: above it a lower bound, below it an upper
// bound, each before the move is searched again and its exact score follows.
TEST_F(GoTest, ScoresBeyondTheWindowAreBounds) {
    int lower = 0;
    int upper = 0;
    for (const char* position :
         {"position startpos",
          "position fen r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R2QKB1R w KQ - 0 8",
          "position fen 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"}) {
        Send(position);
        const std::vector<std::string> lines = Send("go depth 6");
        // Starts at 0 for each position and is carried from one depth to the next, so a bound is
        // compared with the latest exact score before it.
        int exact = 0;  // the score of the last exact line
        for (const std::string& line : lines) {
            // Skips mate scores and lines without a score; InfoNumber would return -1 for them,
            // which would pass for a real score.
            if (line.find(" score cp ") == std::string::npos) {
                continue;
            }
            const int score = InfoNumber(line, "cp");
            if (line.find(" lowerbound ") != std::string::npos) {
                ++lower;
                EXPECT_GT(score, exact) << position << ": " << line;
            } else if (line.find(" upperbound ") != std::string::npos) {
                ++upper;
                EXPECT_LT(score, exact) << position << ": " << line;
            } else {
                exact = score;
            }
        }
        BestMove(lines, position);
    }
    // Without bound lines the comparisons in the loop would never run and the test would pass
    // empty.
    EXPECT_GT(lower, 0);
    EXPECT_GT(upper, 0);
}

TEST_F(GoTest, EvalAndOption) {
    EXPECT_EQ("Static evaluation: 0", Send("eval").back());
    Send("position startpos moves e2e4 e7e5 g1f3");
    EXPECT_EQ("Static evaluation: -8", Send("eval").back());
    const std::vector<std::string> uci = Send("uci");
    // The uci reply gives the default, which is true for OwnBook although SetUp has switched the
    // option off.
    for (const char* option : {"option name OwnBook type check default true",
                               "option name Ponder type check default false"}) {
        EXPECT_NE(uci.end(), std::find(uci.begin(), uci.end(), option)) << option;
    }
}

TEST_F(GoTest, BenchSignature) {
    const std::vector<std::string> lines = Send("bench 4");
    ASSERT_EQ(19u, lines.size());
    // Exact totals: a change to search or evaluation that alters the tree changes them, even if
    // the moves played stay the same.
    EXPECT_EQ("Nodes searched: 324237", lines.back());
    EXPECT_EQ(0u, lines[0].rfind("Position 1/17: nodes 3238 ", 0)) << lines[0];
    const std::vector<std::string> strong = Send("bench strong 4");
    ASSERT_EQ(19u, strong.size());
    EXPECT_EQ("Nodes searched: 82605", strong.back());
    EXPECT_EQ(lines.back(), Send("bench 4").back());  // the strong bench left nothing behind
}

TEST(UciScore, CentipawnsAndMates) {
    // The mate rows fit half the distance to 32000, rounded down: 31996 is 4 away and gives 2,
    // -31995 is 5 away and gives -2. At 32000 the distance is 0, yet the answer is mate 1, not 0.
    const struct {
        std::int16_t Score;
        const char* Text;
    } cases[] = {{35, "cp 35"},     {-120, "cp -120"},   {30000, "cp 30000"}, {31998, "mate 1"},
                 {31996, "mate 2"}, {-31997, "mate -1"}, {-31995, "mate -2"}, {32000, "mate 1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.Text, uci::UciScore(c.Score)) << c.Score;
    }
}

TEST(AverageMoveTime, FromTheClock) {
    EXPECT_EQ(200, uci::AverageMoveTime(60000, 0, 0));
    EXPECT_EQ(350, uci::AverageMoveTime(60000, 2000, 0));
    EXPECT_EQ(23, uci::AverageMoveTime(1000, 0, 1));  // twice it leaves half the clock
    // An empty or overdrawn clock still gives 1, never 0 or less.
    EXPECT_EQ(1, uci::AverageMoveTime(0, 0, 0));
    EXPECT_EQ(1, uci::AverageMoveTime(-500, 0, 5));
    // Clock and increment at their largest together must reach the cap and not overflow on the
    // way.
    EXPECT_EQ(uci::LongestAverageTime, uci::AverageMoveTime(INT32_MAX, INT32_MAX, 1));
    EXPECT_EQ(uci::LongestAverageTime, uci::AverageMoveTime(INT32_MAX, 0, 0));
}

}  // namespace
