// Scripts and the computer's thinks: an analysis that only a key could end.
#include <gtest/gtest.h>

#include "devices/sound.h"
#include "screen/menu.h"
#include "tests/shell/session.h"

namespace {

class ScriptThinks : public testing::Test {
   protected:
    void SetUp() override {
        session::Start();
        devices::SoundOn = false;
        screen::BookEnabled = false;
    }
};

// The analysis level ends only by a key: once the script has none for it, the think ends as
// the space bar would end it, the move is played and the program ends.
TEST_F(ScriptThinks, AnalysisEndsWhenTheScriptIsUsedUp) {
    platform::QueueScript("type as\\r\ntype sp\\r\n");
    shell::MainLoop();
    EXPECT_EQ(1, rules::HistoryIndex);
    EXPECT_EQ(engine::LevelAnalysis, engine::LevelMode);
}

}  // namespace
