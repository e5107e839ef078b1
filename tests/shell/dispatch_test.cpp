#include "shell/dispatch.h"

#include <gtest/gtest.h>

#include "devices/sound.h"
#include "engine/level.h"
#include "rules/game_state.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen/layout.h"
#include "screen/menu.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace {

class DispatchTest : public ::testing::Test {
   protected:
    void SetUp() override {
        shell::SetSettingDefaults();
        rules::NewGame();
        shell::QuitRequested = false;
    }
};

TEST_F(DispatchTest, TogglesFlipTheirSettingInAnyCase) {
    struct Case {
        const char* Text;
        bool (*Read)();
    };
    const Case cases[] = {
        {"ton", [] { return devices::SoundOn; }},
        {"Ka", [] { return screen::ShowCoordinates; }},
        {"BD", [] { return screen::BoardRotated; }},
        {"info", [] { return screen::InfoOn; }},
        {"dr", [] { return screen::PrinterOn == 1; }},
        {"mZ", [] { return screen::ComputerOff == 1; }},
    };
    for (const Case& c : cases) {
        bool before = c.Read();
        shell::Dispatch(c.Text);
        EXPECT_NE(before, c.Read()) << c.Text;
        shell::Dispatch(c.Text);
        EXPECT_EQ(before, c.Read()) << c.Text;
    }
}

TEST_F(DispatchTest, BookWordsSetRatherThanToggle) {
    shell::Dispatch("buchaus");
    shell::Dispatch("buchaus");
    EXPECT_FALSE(screen::BookEnabled);
    shell::Dispatch("BUCHAN");
    EXPECT_TRUE(screen::BookEnabled);
}

TEST_F(DispatchTest, AnalysisSetsModeAndFullDepth) {
    engine::SearchDepth = 5;
    shell::Dispatch("as");
    EXPECT_EQ(engine::LevelAnalysis, engine::LevelMode);
    EXPECT_EQ(30, engine::SearchDepth);
}

TEST_F(DispatchTest, EnRequestsTheEndButNearMissesDoNot) {
    for (const char* text : {"EN ", " EN", "E", "ENDE"}) {
        shell::Dispatch(text);
        EXPECT_FALSE(shell::QuitRequested) << text;
    }
    shell::Dispatch("eN");
    EXPECT_TRUE(shell::QuitRequested);
}

TEST(InRect, BoundsInclusiveAndUnsigned) {
    const screen::Rect& g = screen::GridRect;
    EXPECT_TRUE(shell::InRect(g.X1, g.Y1, g.X1, g.Y1, g.X2, g.Y2));
    EXPECT_TRUE(shell::InRect(g.X2, g.Y2, g.X1, g.Y1, g.X2, g.Y2));
    EXPECT_FALSE(shell::InRect(g.X2 + 1, 100, g.X1, g.Y1, g.X2, g.Y2));
    EXPECT_FALSE(shell::InRect(100, g.Y1 - 1, g.X1, g.Y1, g.X2, g.Y2));
    // A negative coordinate compares as a large unsigned number.
    EXPECT_FALSE(shell::InRect(-1, 100, 0, 0, 639, 479));
    EXPECT_TRUE(shell::InRect(-1, 0, 0, 0, 65535, 0));
}

}  // namespace
