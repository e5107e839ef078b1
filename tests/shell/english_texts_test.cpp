// The shell's own texts in English: start-up, the game number refused, "BEWERTE"'s progress
// and refusals; each read back where it stands and whole in its field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "book/book_text.h"
#include "engine/level.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/text_catalog.h"
#include "screen/layout.h"
#include "shell/book_evaluation.h"
#include "shell/startup.h"
#include "tests/platform/scratch_directory.h"
#include "tests/shell/session.h"

namespace {

class EnglishTexts : public ScratchDirectory {
   protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        session::Start();
        ASSERT_EQ(1, platform::ChooseLanguage(platform::EnglishLanguage));
        screen::RedrawScreen();
    }

    void TearDown() override {
        platform::ChooseLanguage(platform::GermanLanguage);
        std::filesystem::current_path(previous_);
        ScratchDirectory::TearDown();
    }

    // A field's text without its trailing blanks; the field is read one cell wider, so that a
    // text that runs over into its neighbour shows.
    static std::string Field(const screen::Field& field) {
        const std::string text = screen_test::ReadField(field, field.Width + 1);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

   private:
    std::filesystem::path previous_;
};

TEST_F(EnglishTexts, TheShellSpeaksEnglishInItsFields) {
    struct Case {
        const char* Shown;
        const screen::Field* Where;
        void (*Act)();
    };
    const Case cases[] = {
        {"Game number unreadable: \"+1\"", &screen::MessageField,
         [] {
             shell::LoadArguments({"games.pgn", "+1"});
         }},
        {"Line: 2/2", &screen::InputField,
         [] {
             engine::LevelMode = engine::LevelFixedDepth;
             engine::SearchDepth = 1;
             ASSERT_EQ(1, book::WriteBookFile("gesamt.fbk", {{"E2E4", 9999}, {"D2D4", 9999}}));
             shell::EvaluateBookFile();
         }},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        c.Act();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.Shown, Field(*c.Where));
    }
}

// What "BEWERTE" says of a file it cannot use, in the message row and on standard error alike.
TEST_F(EnglishTexts, ARefusedBookReadsTheSameOnScreenAndOnStandardError) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, shell::EvaluateBookFile());
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string shown = Field(screen::MessageField);
    EXPECT_EQ(shown + "\n", said);
    EXPECT_EQ(0u, shown.find("gesamt.fbk "));
    EXPECT_EQ(std::string::npos, shown.find("nicht")) << shown;
}

TEST(EnglishStart, WithoutVgaTheLinesAreEnglish) {
    platform::UseHeadless();
    platform::HeadlessReset();
    platform::SetVgaPresent(false);
    setenv("ROCHADIX_LANG", platform::EnglishLanguage, 1);
    platform::ChooseStartLanguage();  // as the program's start does
    testing::internal::CaptureStdout();
    const int code = shell::ProgramMain();
    const std::string said = testing::internal::GetCapturedStdout();
    unsetenv("ROCHADIX_LANG");
    platform::ChooseStartLanguage();
    EXPECT_EQ("\nNo VGA graphics card found!\n", said);
    EXPECT_EQ(0, code);
}

}  // namespace
