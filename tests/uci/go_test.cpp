#include "uci/go.h"

#include <gtest/gtest.h>

#include <deque>

#include "devices/sound.h"
#include "engine/search.h"
#include "engine/think.h"
#include "platform/clock.h"
#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "shell/startup.h"
#include "tests/uci/uci_fixture.h"
#include "uci/listen.h"

namespace {

using uci_test::UciTest;

// Lines that arrive while the engine thinks, one per poll of the search.
std::deque<std::string> LinesDuringSearch;

bool ScriptedLine(std::string& line) {
    if (LinesDuringSearch.empty()) {
        return false;
    }
    line = LinesDuringSearch.front();
    LinesDuringSearch.pop_front();
    return true;
}

class GoTest : public UciTest {
   protected:
    void SetUp() override {
        UciTest::SetUp();
        shell::SetSettingDefaults();
        platform::UseHeadless();
        platform::HeadlessReset();
        LinesDuringSearch.clear();
        uci::ReadLineDuringSearch = ScriptedLine;
        uci::OwnBook = false;
    }
    void TearDown() override {
        uci::OwnBook = true;
        UciTest::TearDown();
    }

    // The move of the bestmove line, after checking that it is legal in the position sent.
    std::string BestMove(const std::vector<std::string>& lines, const std::string& position) {
        EXPECT_FALSE(lines.empty());
        if (lines.empty() || lines.back().rfind("bestmove ", 0) != 0) {
            ADD_FAILURE() << "no bestmove";
            return "";
        }
        const std::string move = lines.back().substr(9, lines.back().find(' ', 9) - 9);
        const std::vector<std::string> replies = Send(position + " moves " + move);
        EXPECT_TRUE(replies.empty()) << move << " is not legal";
        return move;
    }
};

TEST_F(GoTest, DepthAnswersWithTheThinksMoveAndFinalCounts) {
    const std::vector<std::string> lines = Send("go depth 4");
    ASSERT_GE(lines.size(), 2u);
    const std::string& last = lines[lines.size() - 2];
    EXPECT_EQ(0u, last.rfind("info depth 4 score cp " + std::to_string(engine::LastScore) +
                                 " nodes " + std::to_string(engine::NodeCount) + " nps ",
                             0))
        << last;
    const std::string pv = last.substr(last.find(" pv ") + 4);
    const std::string move = BestMove(lines, "position startpos");
    EXPECT_EQ(0u, pv.rfind(move, 0));
    EXPECT_EQ("bestmove " + move + " ponder " + pv.substr(5, 4), lines.back());
}

TEST_F(GoTest, MateInOneIsReportedAsMateOne) {
    Send("position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    const std::vector<std::string> lines = Send("go depth 3");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(std::string::npos, lines[lines.size() - 2].find("score mate 1 "));
    EXPECT_EQ("bestmove a1a8", lines.back());
    Send("position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1 moves a1a8");
    const std::vector<std::string> mated = Send("go depth 3");
    ASSERT_EQ(2u, mated.size());
    EXPECT_EQ(0u, mated[0].rfind("info depth 0 score mate 0 nodes ", 0)) << mated[0];
    EXPECT_EQ("bestmove 0000", mated[1]);
    Send("position fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
    EXPECT_EQ(0u, Send("go depth 3")[0].rfind("info depth 0 score cp 0 nodes ", 0));
}

TEST_F(GoTest, StopDuringInfiniteAnswersWithALegalMove) {
    LinesDuringSearch = {"isready", "stop"};
    const std::vector<std::string> lines = Send("go infinite");
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "readyok"));
    BestMove(lines, "position startpos");
    EXPECT_LT(engine::NodeCount, 5000);
}

TEST_F(GoTest, QuitDuringASearchEndsIt) {
    LinesDuringSearch = {"quit"};
    const std::vector<std::string> lines = Send("go infinite");
    BestMove(lines, "position startpos");
    EXPECT_TRUE(uci::QuitSeen);
}

TEST_F(GoTest, LinesDuringTheSearchWaitForItsEnd) {
    LinesDuringSearch = {"position startpos moves e2e4", "stop"};
    Send("go infinite");
    EXPECT_EQ(-4, std::stoi(Send("eval").back().substr(19)));
}

TEST_F(GoTest, TimedSearchesEndByTheClock) {
    for (const char* go : {"go movetime 1000", "go wtime 30000 btime 30000 winc 0 binc 0"}) {
        Send("position startpos");
        const std::vector<std::string> lines = Send(go);
        BestMove(lines, "position startpos");
        EXPECT_GT(engine::NodeCount, 20000) << go;
    }
}

TEST_F(GoTest, BookMoveFromTheOwnBook) {
    Send("setoption name OwnBook value true");
    const std::vector<std::string> lines = Send("go depth 5");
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
    EXPECT_FALSE(announced(lines[lines.size() - 2]));
    BestMove(lines, "position startpos");
}

TEST_F(GoTest, RefusedLines) {
    for (const char* line : {"setoption name Hash value 1", "setoption name OwnBook value maybe",
                             "eval now", "bench x", "bench 31"}) {
        const std::vector<std::string> lines = Send(line);
        ASSERT_EQ(1u, lines.size()) << line;
        EXPECT_EQ(0u, lines[0].rfind("info string error: ", 0)) << line;
    }
    EXPECT_TRUE(Send("setoption name OwnBook value true").empty());
    EXPECT_TRUE(uci::OwnBook);
    EXPECT_TRUE(Send("ponderhit").empty());  // the search it was meant for has ended
    EXPECT_TRUE(Send("stop").empty());
}

// A GUI waits for the bestmove: every go ends with one, whatever its words; a word that cannot
// be used is noted, a number below the least is the smallest search.
TEST_F(GoTest, EveryGoEndsWithALegalBestMove) {
    const struct {
        const char* Go;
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
        {"go ponder wtime 1000 btime 1000", {"ponderhit"}},
        {"go ponder movetime 100", {"stop"}},
        {"go movetime 0", {}},
        {"go movetime -5", {}},
        {"go depth 0", {}},
        {"go depth x", {}},
        {"go depth 2 movetime", {}},
        {"go wtime -100 btime 5000", {}},
        {"go btime 1000", {}},
        {"go wtime 99999999999 btime 1", {}},
        {"go wtime 1000 btime 1000 winc 10 binc 10 movestogo 5", {}},
        {"go", {"stop"}},
        {"go infinite", {"  stop\t"}},
        {"go\tinfinite  depth 2", {"stop"}},
        {"go foo depth 2", {}},
    };
    for (const auto& c : cases) {
        Send("position startpos");
        LinesDuringSearch = c.During;
        BestMove(Send(c.Go), "position startpos");
        EXPECT_TRUE(LinesDuringSearch.empty()) << c.Go;
        EXPECT_LT(engine::NodeCount, 500000) << c.Go;
    }
}

TEST_F(GoTest, LimitsOfAGo) {
    const std::vector<std::string> some = Send("go searchmoves a2a3 h2h3 depth 3");
    const std::string move = BestMove(some, "position startpos");
    EXPECT_TRUE(move == "a2a3" || move == "h2h3") << move;
    const std::vector<std::string> none = Send("go searchmoves e2e5 depth 1");
    EXPECT_EQ("info string searchmoves names no legal move: every move is searched", none[0]);
    Send("position startpos");
    BestMove(Send("go nodes 2000"), "position startpos");
    EXPECT_LT(engine::NodeCount, 2600);
    const std::vector<std::string> ignored = Send("go depth 1 foo");
    EXPECT_EQ("info string ignored in go: 'foo'", ignored[0]);
    Send("position fen k7/8/2K5/8/8/8/8/7R w - - 0 1");
    const std::vector<std::string> mate = Send("go mate 2");
    ASSERT_GE(mate.size(), 2u);
    EXPECT_NE(std::string::npos, mate[mate.size() - 2].find(" score mate 2 "));
    EXPECT_LT(engine::DepthLimit, 10);
}

// Fixed time: the think ends at its deadline in milliseconds; here a key poll takes 10 ms.
TEST_F(GoTest, MoveTimeIsKeptToTheMillisecond) {
    devices::SoundOn = false;  // as in rochadix-uci: the click of the move would add its delay
    for (const int ms : {10, 50, 230}) {
        Send("position startpos");
        const std::int64_t before = platform::Milliseconds();
        BestMove(Send("go movetime " + std::to_string(ms)), "position startpos");
        const std::int64_t used = platform::Milliseconds() - before;
        EXPECT_LE(ms, used);
        EXPECT_GE(ms + 20, used);
    }
}

// A ponder search runs until the ponderhit, then on the clock from there.
TEST_F(GoTest, PonderHitStartsTheClock) {
    devices::SoundOn = false;
    LinesDuringSearch = {"isready", "isready", "isready", "ponderhit"};
    const std::int64_t before = platform::Milliseconds();
    BestMove(Send("go ponder movetime 100"), "position startpos");
    EXPECT_GT(platform::Milliseconds() - before, 100);
    EXPECT_TRUE(LinesDuringSearch.empty());
}

TEST_F(GoTest, PerftListensWhileItCounts) {
    LinesDuringSearch = {"isready", "stop"};
    const std::vector<std::string> stopped = Send("go perft 6");
    EXPECT_EQ("readyok", stopped[0]);
    EXPECT_EQ("info string perft stopped", stopped.back());
    EXPECT_EQ("Nodes searched: 400", Send("go perft 2").back());
    LinesDuringSearch = {"go depth 1", "isready", "stop"};
    const std::vector<std::string> queued = Send("go perft 4");
    EXPECT_EQ("Nodes searched: 197281", queued[20]);
    EXPECT_EQ("readyok", queued.back());
    LinesDuringSearch = {"quit"};
    EXPECT_EQ("info string perft stopped", Send("go perft 6").back());
    EXPECT_TRUE(uci::QuitSeen);
}

TEST_F(GoTest, EvalAndOption) {
    EXPECT_EQ("Static evaluation: 0", Send("eval").back());
    Send("position startpos moves e2e4 e7e5 g1f3");
    EXPECT_EQ("Static evaluation: -8", Send("eval").back());
    const std::vector<std::string> uci = Send("uci");
    EXPECT_NE(uci.end(),
              std::find(uci.begin(), uci.end(), "option name OwnBook type check default true"));
}

TEST_F(GoTest, BenchSignature) {
    const std::vector<std::string> lines = Send("bench 4");
    ASSERT_EQ(19u, lines.size());
    EXPECT_EQ("Nodes searched: 324237", lines.back());
    EXPECT_EQ(0u, lines[0].rfind("Position 1/17: nodes 3238 ", 0)) << lines[0];
}

TEST(UciScore, CentipawnsAndMates) {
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
    EXPECT_EQ(1, uci::AverageMoveTime(0, 0, 0));
    EXPECT_EQ(1, uci::AverageMoveTime(-500, 0, 5));
}

}  // namespace
