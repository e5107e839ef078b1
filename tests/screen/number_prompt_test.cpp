// The digits typed after a prompt in the command field follow the prompt as it stands, cut or
// not, so that they stay on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/headless/headless.h"
#include "screen/dialogs.h"
#include "screen/layout.h"
#include "tests/engine/english_screen.h"
#include "tests/platform/scratch_directory.h"
#include "tests/screen/screen_test_support.h"

namespace {

class NumberPrompt : public ScratchDirectory {};

TEST_F(NumberPrompt, TheDigitsFollowThePromptAsDrawn) {
    struct Case {
        const char* Prompt;
        const char* Shown;  // the input strip while the digits wait for Enter
    };
    const Case cases[] = {
        {"Tiefe [1..30]:", "Tiefe [1..30]: 47    "},
        {"Elo [800..2000]:", "Elo [800..2000]: 47  "},
        {"[T\x8B\x82"
         "f\x82 [1..30]:~~~~]",
         "[T\x8B\x82"
         "f\x82 [1..30]:\xAF 47  "},
    };
    const std::string snapshot = (dir_ / "prompt.png").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Prompt);
        screen_test::FreshSurface();
        platform::QueueScript("type 47\nsnapshot " + snapshot + "\n");
        std::int32_t number = 0;
        EXPECT_EQ(0, screen::AskNumberIn(c.Prompt, 1, 30, number));  // the input ends unanswered
        ASSERT_EQ(1, english_screen::LoadSnapshot(snapshot));
        EXPECT_EQ(c.Shown, screen_test::ReadField(screen::InputField, screen::InputField.Width));
    }
}

}  // namespace
