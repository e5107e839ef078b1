/*
 * Drives the mouse layer over the headless platform, with queued input in place of a device. The
 * fixture resets the platform before it initialises the mouse and fits it to the screen, so each
 * test starts from the same state. Tests act through the devices calls and read the outcome from
 * the driver's position, pointer visibility and shape count, or from the press and release calls.
 */
#include "devices/mouse.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/mouse_driver.h"

namespace {

class MouseTest : public ::testing::Test {
   protected:
    void SetUp() override {
        platform::UseHeadless();
        platform::HeadlessReset();
        devices::MouseInit();
        devices::MouseFitScreen();
    }
};

TEST_F(MouseTest, InitFindsTheMouseAndFitsTheScreen) {
    EXPECT_TRUE(devices::MousePresent);
    EXPECT_EQ(639, devices::MouseMaxX);
    EXPECT_EQ(479, devices::MouseMaxY);
}

TEST_F(MouseTest, PositionIsClampedToTheScreen) {
    devices::MouseSetPosition(700, 500);
    platform::MouseState state = platform::MouseGetState();
    EXPECT_EQ(639, state.X);
    EXPECT_EQ(479, state.Y);
}

TEST_F(MouseTest, HideAndShowNest) {
    devices::MouseShow();
    EXPECT_TRUE(platform::MousePointerVisible());
    devices::MouseHide();
    devices::MouseHide();
    devices::MouseShow();
    EXPECT_FALSE(platform::MousePointerVisible());
    devices::MouseShow();
    EXPECT_TRUE(platform::MousePointerVisible());
    // A show while the pointer is visible is not saved up, so the single hide after it still takes
    // the pointer away.
    devices::MouseShow();
    devices::MouseHide();
    EXPECT_FALSE(platform::MousePointerVisible());
}

TEST_F(MouseTest, TheSameShapeTwiceIsOneDriverCall) {
    int before = platform::MouseShapeCalls();
    devices::MouseSetShape(devices::HandCursor);
    devices::MouseSetShape(devices::HandCursor);
    EXPECT_EQ(before + 1, platform::MouseShapeCalls());
    devices::MouseSetShape(devices::HourglassCursor);
    // The hourglass came between, so the hand goes to the driver again: 1 call before, 2 more
    // here.
    devices::MouseSetShape(devices::HandCursor);
    EXPECT_EQ(before + 3, platform::MouseShapeCalls());
    // A reset gives the driver its own pointer back, so the hand has to be set again.
    devices::MouseFitScreen();
    devices::MouseSetShape(devices::HandCursor);
    EXPECT_EQ(before + 4, platform::MouseShapeCalls());
}

TEST_F(MouseTest, DragGivesPressAndReleasePoints) {
    platform::QueueDrag(200, 300, 200, 220);
    while (!devices::LeftButtonDown()) {
        // Fails instead of looping forever if the queue runs out before a press is seen.
        ASSERT_FALSE(platform::InputExhausted());
    }
    int count = 0, x = 0, y = 0;
    EXPECT_TRUE(devices::MousePressInfo(0, count, x, y));
    EXPECT_EQ(1, count);
    EXPECT_EQ(200, x);
    EXPECT_EQ(300, y);
    int polls = 0;
    while (!devices::MouseReleaseInfo(0, count, x, y)) {
        ASSERT_LT(++polls, 1000);
    }
    EXPECT_EQ(200, x);
    EXPECT_EQ(220, y);
}

TEST_F(MouseTest, WithoutAMouseNothingIsRead) {
    platform::SetMousePresent(false);
    devices::MouseInit();
    EXPECT_FALSE(devices::MousePresent);
    platform::QueueClick(100, 100, 0);
    platform::QueueClick(100, 100, 1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(devices::LeftButtonDown());
        EXPECT_FALSE(devices::RightButtonDown());
    }
    int count = 0, x = 0, y = 0;
    // True even with no mouse, so a loop that waits for a release, as in the drag test, can end.
    EXPECT_TRUE(devices::MouseReleaseInfo(0, count, x, y));
    devices::MouseSetShape(devices::HandCursor);
    devices::MouseExit();
}

}  // namespace
