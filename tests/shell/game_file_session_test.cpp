// The whole program twice on the headless screen: a game played and ended with "EN", then the
// program started again with the game file, the game continued and ended: both are in the file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "platform/headless/headless.h"
#include "rules/fen.h"
#include "rules/game_state.h"
#include "shell/startup.h"
#include "tests/platform/scratch_directory.h"

namespace {

class GameFileSession : public ScratchDirectory {
   protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        games_ = (dir_ / "partien.pgn").string();
        setenv("ROCHADIX_GAMES", games_.c_str(), 1);
        platform::UseHeadless();
    }

    void TearDown() override {
        unsetenv("ROCHADIX_GAMES");
        ScratchDirectory::TearDown();
    }

    int Run(const std::string& script, const std::vector<std::string>& arguments) {
        platform::HeadlessReset();
        platform::QueueScript(script);
        return shell::ProgramMain(arguments);
    }

    std::string games_;
};

TEST_F(GameFileSession, AGameEndedWithEnGoesOnFromTheFile) {
    ASSERT_EQ(0, Run("key space\ntype mz\\r\ntype e2e4\\r\ntype e7e5\\r\ntype en\\r\n", {}));
    std::string first;
    ASSERT_EQ(1, platform::ReadWholeFile(games_, first));
    EXPECT_NE(std::string::npos, first.find("1. e4 {[%emt 0:00:00]} 1... e5 {")) << first;
    ASSERT_EQ(0, Run("key space\ntype mz\\r\ntype g1f3\\r\ntype en\\r\n", {games_}));
    EXPECT_EQ(3, rules::HistoryIndex);
    EXPECT_EQ("rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2",
              rules::CurrentFen());
    std::string both;
    ASSERT_EQ(1, platform::ReadWholeFile(games_, both));
    ASSERT_EQ(0u, both.find(first));
    const std::string second = both.substr(first.size());
    EXPECT_EQ(0u, second.find("[Event \"Rochadix\"]")) << second;
    EXPECT_NE(std::string::npos, second.find(" 2. Nf3 {[%emt ")) << second;
    EXPECT_NE(std::string::npos, second.find("[PlyCount \"3\"]")) << second;
}

// The page brings back a game only it held (ROCHADIX_GAME_UNKEPT): it is not in the game file
// yet, so the program's end puts it there, once; a game loaded from a file stays kept there.
TEST_F(GameFileSession, AGameOnlyThePageHeldReachesTheFileOnce) {
    const std::string held = (dir_ / "held.pgn").string();
    ASSERT_EQ(1, platform::ReplaceFile(held, "1. e4 e5 2. Nf3 Nc6 *\n"));
    setenv("ROCHADIX_GAME_UNKEPT", "1", 1);
    ASSERT_EQ(0, Run("key space\ntype en\r\n", {held}));
    unsetenv("ROCHADIX_GAME_UNKEPT");
    ASSERT_EQ(0, Run("key space\ntype en\r\n", {games_}));
    std::string games;
    ASSERT_EQ(1, platform::ReadWholeFile(games_, games));
    EXPECT_EQ(games.find("[Event "), games.rfind("[Event ")) << games;
    EXPECT_NE(std::string::npos, games.find("[PlyCount \"4\"]")) << games;
}

// A bad argument is refused with a message; the program starts from the initial position.
TEST_F(GameFileSession, ABadArgumentLeavesTheInitialPosition) {
    testing::internal::CaptureStderr();
    ASSERT_EQ(0, Run("key space\ntype en\\r\n", {(dir_ / "none.pgn").string()}));
    ASSERT_EQ(0, Run("key space\ntype en\\r\n", {"8/8/8/8/8/8/8/8 w - - 0 1"}));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, said.find("Datei nicht lesbar: ")) << said;
    EXPECT_NE(std::string::npos, said.find("FEN abgelehnt: ")) << said;
    EXPECT_EQ(0, rules::HistoryIndex);
    EXPECT_TRUE(rules::StartFen.empty());
    EXPECT_FALSE(std::filesystem::exists(games_));
}

// The number after the file names its game; one the file lacks is named in the refusal, and
// one that is no number is quoted as unreadable. Either way the initial position stays.
TEST_F(GameFileSession, TheGameNumberIsLoadedOrRefusedByName) {
    const std::string file = (dir_ / "two.pgn").string();
    ASSERT_EQ(1, platform::ReplaceFile(file, "1. e4 *\n\n1. d4 d5 2. c4 *\n"));
    struct Case {
        const char* Number;
        int HalfMoves;        // loaded
        const char* Refusal;  // or refused with this line on stderr
    };
    const Case cases[] = {
        {"1", 1, nullptr},
        {"02", 3, nullptr},
        {"0", 0, "Partie 0 fehlt in "},
        {"3", 0, "Partie 3 fehlt in "},
        {"999999", 0, "Partie 999999 fehlt in "},
        {"+1", 0, "Partienummer unlesbar: \"+1\""},
        {"-1", 0, "Partienummer unlesbar: \"-1\""},
        {"1.5", 0, "Partienummer unlesbar: \"1.5\""},
        {"", 0, "Partienummer unlesbar: \"\""},
        {"99999999999", 0, "Partienummer unlesbar: \"99999999999\""},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        ASSERT_EQ(0, Run("key space\ntype en\\r\n", {file, c.Number}));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.HalfMoves, rules::HistoryIndex) << c.Number;
        if (c.Refusal != nullptr) {
            EXPECT_EQ(0u, said.find(c.Refusal)) << c.Number << ": " << said;
        }
    }
}

}  // namespace
