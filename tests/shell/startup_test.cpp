#include "shell/startup.h"

#include <gtest/gtest.h>

#include "book/book.h"
#include "platform/headless/headless.h"
#include "rules/settings.h"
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
    rules::SoundOn = false;
    rules::BookFileName = "blitz.fbk";
    book::BookOpen = true;
    shell::SetDefaults();
    EXPECT_TRUE(rules::SoundOn && rules::ShowCoordinates && rules::BookEnabled && rules::InfoOn);
    EXPECT_FALSE(rules::BoardRotated || book::BookOpen);
    EXPECT_EQ(0, rules::PrinterOn);
    EXPECT_EQ(0, rules::ComputerOff);
    EXPECT_EQ(rules::LevelFixedTime, rules::LevelMode);
    EXPECT_EQ(30, rules::SearchDepth);
    EXPECT_EQ(1500, rules::MoveTime);
    EXPECT_EQ("tunier.fbk", rules::BookFileName);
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

}  // namespace
