#include "shell/startup.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "book/book.h"
#include "devices/sound.h"
#include "engine/level.h"
#include "engine/search.h"
#include "platform/headless/headless.h"
#include "record/printer_log.h"
#include "rules/game_state.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "shell/main_loop.h"

namespace {

class Startup : public ::testing::Test {
   protected:
    void SetUp() override {
        platform::UseHeadless();
        platform::HeadlessReset();
    }
};

TEST_F(Startup, WithoutVgaOnlyTheTwoLinesAppearAndTheExitCodeIsZero) {
    platform::SetVgaPresent(false);
    testing::internal::CaptureStdout();
    int code = shell::ProgramMain();
    EXPECT_EQ("\nKeine VGA-Grafikkarte gefunden !\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ(0, code);
}

TEST_F(Startup, DefaultsAreThoseOfAFreshStart) {
    devices::SoundOn = false;
    book::BookFileName = "blitz.fbk";
    book::BookOpen = true;
    shell::ResetProgram();
    EXPECT_TRUE(devices::SoundOn && screen::ShowCoordinates && screen::BookEnabled &&
                screen::InfoOn);
    EXPECT_FALSE(screen::BoardRotated || book::BookOpen);
    EXPECT_EQ(0, screen::PrinterOn);
    EXPECT_EQ(0, screen::ComputerOff);
    EXPECT_EQ(engine::LevelFixedTime, engine::LevelMode);
    EXPECT_EQ(30, engine::SearchDepth);
    EXPECT_EQ(1500, engine::MoveTime);
    EXPECT_EQ("tunier.fbk", book::BookFileName);
}

// A session that ends in the middle of a command leaves its game, settings and text behind; the
// reset gives the next run the start state again.
TEST_F(Startup, ResetClearsWhatASessionLeftBehind) {
    platform::QueueScript("key space\ntype mz\\r\ntype ton\\r\ntype e2e4\\r\ntype e7\n");
    ASSERT_EQ(0, shell::ProgramMain());
    ASSERT_EQ("e7", shell::CommandText);
    ASSERT_EQ(1, rules::HistoryIndex);
    engine::Killers[2][0] = {35, 55};
    record::LineOpen = 1;
    shell::ResetProgram();
    EXPECT_EQ("", shell::CommandText);
    EXPECT_FALSE(shell::CommandComplete || shell::QuitRequested);
    EXPECT_TRUE(devices::SoundOn);
    EXPECT_EQ(0, screen::ComputerOff);
    EXPECT_EQ(0, rules::HistoryIndex);
    EXPECT_EQ("", rules::GameMoveText);
    EXPECT_EQ(0, engine::Killers[2][0].From);
    EXPECT_EQ(0, record::LineOpen);
    EXPECT_FALSE(book::BookOpen || book::OutOfBook);
}

// Both codes of the title's extended key are discarded: a leftover scan code would have made
// the command ";EN", which does not quit.
TEST_F(Startup, TitleKeyThenEnEndsWithZero) {
    platform::QueueScript("key f1\ntype en\\r\n");
    EXPECT_EQ(0, shell::ProgramMain());
    EXPECT_TRUE(shell::QuitRequested);
}

TEST_F(Startup, AScriptThatEndsEndsTheProgramWithZero) {
    platform::QueueScript("key space\ntype e2\n");
    EXPECT_EQ(0, shell::ProgramMain());
    EXPECT_FALSE(shell::QuitRequested);
    EXPECT_TRUE(platform::InputExhausted());
}

TEST_F(Startup, AnEmptyScriptEndsAtTheTitleWithZero) {
    EXPECT_EQ(0, shell::ProgramMain());
}

// A script that cannot be read ends the program before its title, with a failure: a test run
// on it would otherwise pass on an empty input.
TEST(StartupBinary, AnUnreadableInputScriptEndsWithAnError) {
    const std::string dir = testing::TempDir() + "rochadix-script-dir";
    std::filesystem::create_directories(dir);
    for (const std::string& path : {dir, dir + "/missing.txt"}) {
        const std::string command =
            "ROCHADIX_VIDEO=headless ROCHADIX_INPUT='" + path + "' ./rochadix 2>&1";
        std::FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(nullptr, pipe);
        char buffer[512];
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe);
        const int status = pclose(pipe);
        EXPECT_NE(std::string::npos, std::string(buffer, n).find(path)) << path;
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(1, WEXITSTATUS(status)) << path;
    }
}

// The program itself, copied where no piece pictures are to be found: it names the file and
// ends with a failure, not with 0.
TEST(StartupBinary, MissingPiecePicturesEndWithAnError) {
    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "rochadix-no-pieces";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file("rochadix", dir / "rochadix");
    std::string command = "cd '" + dir.string() +
                          "' && echo 'key space' > input.txt && env -u ROCHADIX_DATA "
                          "ROCHADIX_VIDEO=headless ROCHADIX_INPUT=input.txt ./rochadix 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, pipe);
    std::string output;
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, n);
    }
    int status = pclose(pipe);
    std::filesystem::remove_all(dir);
    EXPECT_NE(std::string::npos, output.find("figuren.vga")) << output;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(1, WEXITSTATUS(status));
}

}  // namespace
