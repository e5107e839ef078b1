/*
 * The mouse calls are checked against the headless backend: pointer visibility, coordinate ranges,
 * and button events queued by QueueClick and QueueDrag. Queued events take effect as the state and
 * release queries ask for them, so the order of the queries is part of each test.
 */
#include "platform/mouse_driver.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace {

using namespace platform;

// The reset answers 0xFFFF when a mouse is present; the ASSERT keeps a test body from running
// without one.
class MouseDriver : public ::testing::Test {
   protected:
    void SetUp() override {
        UseHeadless();
        HeadlessReset();
        ASSERT_EQ(0xFFFF, MouseReset());
    }
};

TEST_F(MouseDriver, HideAndShowNest) {
    EXPECT_FALSE(MousePointerVisible());  // a reset hides the pointer
    MouseShowPointer();
    EXPECT_TRUE(MousePointerVisible());
    MouseShowPointer();  // on a visible pointer: nothing
    MouseHidePointer();
    EXPECT_FALSE(MousePointerVisible());
    MouseShowPointer();
    // Two hides need two shows: after the first show the pointer is still hidden. The extra show
    // further up earned no credit, since one hide was enough to undo it.
    MouseHidePointer();
    MouseHidePointer();
    MouseShowPointer();
    EXPECT_FALSE(MousePointerVisible());
    MouseShowPointer();
    EXPECT_TRUE(MousePointerVisible());
}

TEST_F(MouseDriver, PositionsAreClampedToTheRanges) {
    MouseXRange(0, 639);
    MouseYRange(0, 479);
    MouseSetPos(700, 500);
    MouseState state = MouseGetState();
    EXPECT_EQ(639, state.X);
    EXPECT_EQ(479, state.Y);
    // Narrowing a range moves the pointer at once, with no new MouseSetPos: 639 becomes 79 and 479
    // becomes 24.
    MouseXRange(0, 79);
    MouseYRange(0, 24);
    state = MouseGetState();
    EXPECT_EQ(79, state.X);
    EXPECT_EQ(24, state.Y);
}

TEST_F(MouseDriver, DragReportsPressAndReleasePointsAndCounts) {
    QueueDrag(200, 300, 220, 260);
    // This query takes the press but not the release, so the button still shows as down although
    // the whole drag is queued.
    MouseState state = MouseGetState();
    EXPECT_EQ(1, state.Buttons & 1);
    ButtonInfo press = MousePressed(0);
    EXPECT_EQ(1, press.Count);
    EXPECT_EQ(200, press.X);
    EXPECT_EQ(300, press.Y);
    EXPECT_EQ(0, MousePressed(0).Count);  // the count is taken by the call
    ButtonInfo release = MouseReleased(0);
    EXPECT_EQ(0, release.Buttons & 1);
    EXPECT_EQ(1, release.Count);
    EXPECT_EQ(220, release.X);
    EXPECT_EQ(260, release.Y);
    // Counts are kept for each button, so the left drag adds nothing to button 1.
    EXPECT_EQ(0, MousePressed(1).Count);
}

// Button number 1 shows in Buttons as the value 2, that is 1 << 1.
TEST_F(MouseDriver, RightClickUsesBitOne) {
    QueueClick(50, 60, 1);
    EXPECT_EQ(2, MouseGetState().Buttons);
    EXPECT_EQ(1, MouseReleased(1).Count);
    EXPECT_EQ(0, MouseGetState().Buttons);
}

TEST_F(MouseDriver, EveryShapeCallReachesTheDriver) {
    const std::uint16_t masks[32] = {0xFFFF};
    int before = MouseShapeCalls();
    MouseGraphicsCursor(5, 0, masks);
    MouseGraphicsCursor(5, 0, masks);
    // The same shape set twice counts as two calls, so repeats are not filtered out.
    EXPECT_EQ(before + 2, MouseShapeCalls());
}

TEST_F(MouseDriver, WithoutAMouseNothingAnswers) {
    // The mouse is taken away after the fixture's reset had found it, and from then on a reset
    // answers 0.
    SetMousePresent(false);
    EXPECT_EQ(0, MouseReset());
    QueueClick(10, 10, 0);
    EXPECT_EQ(0, MouseGetState().Buttons);
    MouseShowPointer();
    EXPECT_FALSE(MousePointerVisible());
}

}  // namespace
