// The ladder through the standard options: UCI_LimitStrength, UCI_Elo and Hash.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ladder.h"
#include "engine/search.h"
#include "engine/transposition.h"
#include "tests/uci/uci_fixture.h"
#include "uci/options.h"

namespace {

using Lines = std::vector<std::string>;

constexpr char Position[] = "position startpos moves e2e4 c7c5 g1f3 d7d6";

// The options are globals that outlive a test, so TearDown puts them back before the base fixture
// releases the reply stream.
class StrengthTest : public uci_test::UciTest {
   protected:
    void SetUp() override {
        UciTest::SetUp();
        // With the book on, a go may answer with a book move, which leaves no search whose nodes
        // could be counted.
        Send("setoption name OwnBook value false");
        Send(Position);
    }
    void TearDown() override {
        uci::ResetOptions();
        UciTest::TearDown();
    }

    // The node count of the think's last info line, from a new game's tables.
    std::int32_t GoNodes(const std::string& go) {
        Send("ucinewgame");
        Send(Position);
        const Lines lines = Send(go);
        // gtest's ASSERT macros need a function returning void, so the size is checked once more
        // below to return -1 before the index is formed.
        EXPECT_GE(lines.size(), 2u) << go;
        if (lines.size() < 2) {
            return -1;
        }
        // The reply ends with bestmove, so the last info line is the one before it. The 7 is the
        // length of " nodes ", and stoi stops at the first character after the digits.
        const std::string& last = lines[lines.size() - 2];
        const std::size_t at = last.find(" nodes ");
        return at == std::string::npos ? -1 : std::stoi(last.substr(at + 7));
    }
};

TEST_F(StrengthTest, OptionsAreAnnouncedWithTheLaddersBounds) {
    const Lines lines = Send("uci");
    for (const char* option : {"option name Hash type spin default 16 min 4 max 1024",
                               "option name UCI_LimitStrength type check default false",
                               "option name UCI_Elo type spin default 2000 min 800 max 2000"}) {
        EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), option)) << option;
    }
}

TEST_F(StrengthTest, ValuesBeyondTheBoundsAreRefusedAndChangeNothing) {
    // The numbers lie just outside each range, such as 799 and 2001 around 800 to 2000. The others
    // are a number with a trailing letter, an empty value, a negative size and a check option
    // given as 1.
    for (const char* line :
         {"setoption name UCI_Elo value 799", "setoption name UCI_Elo value 2001",
          "setoption name UCI_Elo value 1500x", "setoption name UCI_Elo value ",
          "setoption name Hash value 3", "setoption name Hash value 1025",
          "setoption name Hash value -16", "setoption name UCI_LimitStrength value 1"}) {
        const Lines lines = Send(line);
        ASSERT_EQ(1u, lines.size()) << line;
        EXPECT_EQ(0u, lines[0].rfind("info string error: ", 0)) << line;
    }
    EXPECT_EQ(engine::MostElo, uci::UciElo);
    EXPECT_EQ(engine::DefaultHashMegabytes, engine::HashMegabytes);
    EXPECT_FALSE(uci::LimitStrength);
    // The bounds themselves are accepted, and an accepted setoption gives no reply.
    for (const char* line : {"setoption name UCI_Elo value 800", "setoption name Hash value 1024",
                             "setoption name UCI_LimitStrength value true"}) {
        EXPECT_TRUE(Send(line).empty()) << line;
    }
    EXPECT_EQ(800, uci::UciElo);
    EXPECT_EQ(1024, engine::HashMegabytes);
    EXPECT_TRUE(uci::LimitStrength);
}

// A weak level spends its node budget; the top plays on the clock and depth like the classic
// search does; without the check the Elo number changes nothing.
TEST_F(StrengthTest, LimitStrengthChoosesTheLadder) {
    const std::int32_t classic = GoNodes("go depth 5");
    Send("setoption name UCI_Elo value 1300");
    EXPECT_EQ(classic, GoNodes("go depth 5"));
    Send("setoption name UCI_LimitStrength value true");
    // Depth 30 is set far beyond the budget, so the think ends at exactly the level's node count.
    EXPECT_EQ(static_cast<std::int32_t>(engine::LadderFor(1300).Nodes), GoNodes("go depth 30"));
    Send("setoption name UCI_Elo value 2000");
    const Lines top = Send("go depth 7");
    ASSERT_GE(top.size(), 2u);
    EXPECT_EQ(0u, top[top.size() - 2].rfind("info depth 7 ", 0)) << top[top.size() - 2];
    // Even the top level searches differently from the classic engine: the same depth gives
    // another node count.
    EXPECT_NE(classic, GoNodes("go depth 5"));
    EXPECT_EQ(0, engine::Strength);  // the go's strength is put back after it
    Send("setoption name UCI_LimitStrength value false");
    // UCI_Elo is still 2000 here, so the check option alone brings the classic count back.
    EXPECT_EQ(classic, GoNodes("go depth 5"));
}

}  // namespace
