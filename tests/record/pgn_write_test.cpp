// What a game file says about a game: who played each side, how the game ended, and that other
// programs and the loader read it back.
#include "record/pgn_write.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/files.h"
#include "record/game_load.h"
#include "rules/fen.h"
#include "tests/record/record_session.h"

namespace {

using record_session::Play;

class PgnWrite : public record_session::GameFileScratch {
   protected:
    void SetUp() override {
        const char* user = std::getenv("USER");
        if (user != nullptr) {
            user_ = user;
        }
        setenv("USER", "anna", 1);
        GameFileScratch::SetUp();
    }

    void TearDown() override {
        GameFileScratch::TearDown();
        if (user_) {
            setenv("USER", user_->c_str(), 1);
        } else {
            unsetenv("USER");
        }
    }

    // A new game from the initial position, or from fen.
    static void NewGame(const char* fen) {
        Play("an\r");
        if (fen != nullptr) {
            ASSERT_EQ(1, record::LoadFen(fen)) << fen;
        }
    }

    static std::string TagLine(const std::string& name, const std::string& value) {
        return "[" + name + " \"" + value + "\"]\n";
    }

    std::optional<std::string> user_;
};

// "sp" lets the computer play the half-move; the person plays the others.
TEST_F(PgnWrite, EachSideIsNamedByWhoPlayedItLast) {
    const struct {
        const char* Fen;
        const char* Keys;
        const char* White;
        const char* Black;
    } cases[] = {
        {nullptr, "", "anna", "Rochadix"},
        {nullptr, "e2e4\rsp\r", "anna", "Rochadix"},
        {nullptr, "sp\rg8f6\r", "Rochadix", "anna"},
        {nullptr, "e2e4\rsp\rsp\rb8c6\r", "Rochadix", "anna"},
        {nullptr, "sp\rg8f6\rd2d3\rsp\r", "anna", "Rochadix"},
        {"4k3/8/8/8/8/8/8/R3K2R b KQ - 0 30", "e8d7\r", "Rochadix", "anna"},
        {"4k3/8/8/8/8/8/8/R3K2R b KQ - 0 30", "sp\r", "anna", "Rochadix"},
    };
    for (const auto& c : cases) {
        NewGame(c.Fen);
        Play(c.Keys);
        const std::string pgn = record::GamePgn();
        EXPECT_NE(std::string::npos,
                  pgn.find(TagLine("White", c.White) + TagLine("Black", c.Black)))
            << c.Keys << "\n"
            << pgn;
    }
}

// The loader takes the side named Rochadix as the computer's: a game where both played a side,
// and one with the reason of its end in a comment, are written again as they were read.
TEST_F(PgnWrite, GamesLoadBackAsTheyWereWritten) {
    const char* const games[] = {
        "e2e4\rsp\rsp\rb8c6\r",
        "g1f3\rg8f6\rf3g1\rf6g8\rg1f3\rg8f6\rf3g1\rf6g8\rg1f3\rg8f6\r",
    };
    for (int n = 1; n <= 2; ++n) {
        NewGame(nullptr);
        Play(games[n - 1]);
        const std::string fen = rules::CurrentFen();
        const std::string written = record::GamePgn();
        ASSERT_EQ(1, record::KeepGame());
        Play("an\r");
        ASSERT_EQ(1, record::LoadGameFile(record::GamesFile, n));
        EXPECT_EQ(fen, rules::CurrentFen());
        EXPECT_EQ(written, record::GamePgn());
    }
}

TEST_F(PgnWrite, EndedGamesTerminateNormallyWithTheirReasonInAComment) {
    const struct {
        const char* Fen;
        const char* Keys;
        const char* Termination;
        const char* End;  // the last tokens of the moves
    } cases[] = {
        {nullptr, "f2f3\re7e5\rg2g4\rd8h4\r", "normal", "2... Qh4# {[%emt 0:00:00]} 0-1"},
        {"7k/8/6Q1/8/8/8/8/K7 w - - 0 41", "g6f7\r", "normal", "41. Qf7 {[%emt 0:00:00]} 1/2-1/2"},
        {nullptr, "g1f3\rg8f6\rf3g1\rf6g8\rg1f3\rg8f6\rf3g1\rf6g8\rg1f3\rg8f6\r", "normal",
         "{[%emt 0:00:00]} {3xStellungswiederholung} 1/2-1/2"},
        {"7k/8/8/8/8/8/8/R3K3 b - - 49 60", "h8g8\r", "normal",
         "60... Kg8 {[%emt 0:00:00]} {Remis (50 Zuege-Regel)} 1/2-1/2"},
        {"7k/8/8/8/8/8/8/3nK3 w - - 0 1", "e1d1\r", "normal",
         "1. Kxd1 {[%emt 0:00:00]} {Remis (Materialmangel)} 1/2-1/2"},
        {nullptr, "e2e4\r", "unterminated", "1. e4 {[%emt 0:00:00]} *"},
    };
    for (const auto& c : cases) {
        NewGame(c.Fen);
        Play(c.Keys);
        std::string pgn = record::GamePgn();
        EXPECT_NE(std::string::npos, pgn.find(TagLine("Termination", c.Termination))) << pgn;
        std::replace(pgn.begin(), pgn.end(), '\n', ' ');  // wherever the lines are wrapped
        const std::string end = std::string(c.End) + "  ";
        EXPECT_EQ(pgn.size() - end.size(), pgn.rfind(end)) << pgn;
    }
}

TEST_F(PgnWrite, ControlBytesOfTheUserNameAreDropped) {
    const struct {
        const char* User;
        const char* Name;
    } cases[] = {
        {"an\nna", "anna"},
        {"\tJ\xc3\xb6rg\x7f M.\r", "J\xc3\xb6rg M."},
        {"\x1b\n", "Spieler"},
        {"", "Spieler"},
    };
    for (const auto& c : cases) {
        setenv("USER", c.User, 1);
        EXPECT_EQ(c.Name, record::PlayerName()) << c.Name;
    }
}

// pgn-extract reads the games without a word: a user name with a line break, a draw with its
// reason, both sides played by both.
TEST_F(PgnWrite, AnotherProgramReadsEveryTagAndComment) {
    const char* tool = "/usr/games/pgn-extract";
    if (!std::filesystem::exists(tool)) {
        GTEST_SKIP() << "pgn-extract is not installed";
    }
    setenv("USER", "an\nna \"x\"", 1);
    Play("g1f3\rg8f6\rf3g1\rf6g8\rg1f3\rg8f6\rf3g1\rf6g8\rg1f3\rg8f6\r");
    Play("an\re2e4\rsp\rsp\rb8c6\ran\r");
    const std::filesystem::path out = dir_ / "out.pgn";
    const std::filesystem::path log = dir_ / "log.txt";
    const std::string command = std::string(tool) + " -s -o " + out.string() + " " +
                                record::GamesFile + " > " + log.string() + " 2>&1";
    ASSERT_EQ(0, std::system(command.c_str()));
    std::string said;
    platform::ReadWholeFile(log.string(), said);
    EXPECT_EQ("", said);
    std::string read;
    platform::ReadWholeFile(out.string(), read);
    EXPECT_NE(std::string::npos, read.find("[White \"anna \\\"x\\\"\"]\n")) << read;
    EXPECT_NE(std::string::npos, read.find("[Termination \"normal\"]")) << read;
    EXPECT_NE(std::string::npos, read.find("{ 3xStellungswiederholung } 1/2-1/2")) << read;
}

}  // namespace

namespace {

// The level tag names the ladder's number, and the level chosen after it.
TEST_F(PgnWrite, LevelTagNamesTheLadderNumber) {
    const struct {
        const char* Keys;
        const char* Level;
    } cases[] = {{"elo\r1350\r", "Elo 1350"}, {"elo\r1350\rst\r7\r", "Suchtiefe 7"}};
    for (const auto& c : cases) {
        NewGame(nullptr);
        Play(c.Keys);
        EXPECT_NE(std::string::npos, record::GamePgn().find(TagLine("Stufe", c.Level))) << c.Keys;
    }
}

}  // namespace
