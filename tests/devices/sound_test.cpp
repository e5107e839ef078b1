/*
 * Plays the beep kinds on the headless platform and checks the tones it logs, their pitch, length
 * and start, and whether virtual time moves on.
 */
#include "devices/sound.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "shell/startup.h"

namespace {

class BeepTest : public ::testing::Test {
   protected:
    void SetUp() override {
        platform::UseHeadless();
        platform::HeadlessReset();
        shell::SetSettingDefaults();
    }
};

TEST_F(BeepTest, ClickIsTwoTonesOneAfterTheOther) {
    devices::Beep(devices::BeepClick);
    ASSERT_EQ(2u, platform::ToneLog.size());
    EXPECT_EQ(800, platform::ToneLog[0].Hertz);
    EXPECT_EQ(30, platform::ToneLog[0].Milliseconds);
    EXPECT_EQ(25, platform::ToneLog[1].Hertz);
    EXPECT_EQ(10, platform::ToneLog[1].Milliseconds);
    // The first tone lasts 30 ms and the starts differ by 3, so one unit of Start is 10 ms here.
    EXPECT_EQ(3, platform::ToneLog[1].Start - platform::ToneLog[0].Start);
}

TEST_F(BeepTest, ErrorIsTheBellAndTakesNoTime) {
    std::int32_t before = platform::VirtualTime();
    devices::Beep(devices::BeepError);
    ASSERT_EQ(1u, platform::ToneLog.size());
    EXPECT_EQ(0, platform::ToneLog[0].Hertz);
    EXPECT_EQ(before, platform::VirtualTime());
}

TEST_F(BeepTest, SilentWithoutSoundAndForUnknownKinds) {
    // The unknown kind comes first, while sound is still on, so its silence is not owed to
    // SoundOn.
    devices::Beep(3);
    devices::SoundOn = false;
    devices::Beep(devices::BeepClick);
    devices::Beep(devices::BeepError);
    EXPECT_TRUE(platform::ToneLog.empty());
}

}  // namespace
