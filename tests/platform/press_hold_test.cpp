/*
 * HoldEvents decides at each poll whether queued events must wait after a button press, so that a
 * program polling for the button sees it down. The tests pass the time in as a number and need no
 * clock or window.
 */
#include "platform/press_hold.h"

#include <gtest/gtest.h>

namespace {

using platform::PollKind;

struct Step {
    PollKind Kind;
    std::int64_t Now;
    bool Held;  // no events are taken at this poll
};

// A press taken at 1000 ms, then the polls of each case in turn.
TEST(PressHold, APressIsHeldUntilAskedForAndForTheQueriesRightAfter) {
    // The wait ends two milliseconds after the first state query: asked at 1007, held at 1008,
    // free at 1009. The second query at 1008 does not extend it.
    const struct {
        const char* Name;
        std::vector<Step> Steps;
    } cases[] = {
        {"asked at once; the right button's query in the next millisecond still sees it",
         {{PollKind::Key, 1000, true},
          {PollKind::MouseState, 1007, true},
          {PollKind::MouseState, 1008, true},
          {PollKind::Key, 1009, false}}},
        {"never asked: held for 50 ms of key polls",
         {{PollKind::Key, 1001, true}, {PollKind::Key, 1049, true}, {PollKind::Key, 1050, false}}},
        {"the release query is no state query",
         {{PollKind::MouseRelease, 1020, true},
          {PollKind::MouseState, 1030, true},
          {PollKind::MouseRelease, 1031, true},
          {PollKind::MouseRelease, 1032, false}}},
    };
    for (const auto& c : cases) {
        // The press is global state, so each case starts by clearing it; with no press taken,
        // nothing is held.
        platform::ButtonPress = {false, 0, -1};
        EXPECT_FALSE(platform::HoldEvents(PollKind::MouseState, 999)) << c.Name;
        platform::PressTaken(1000);
        for (const Step& step : c.Steps) {
            EXPECT_EQ(step.Held, platform::HoldEvents(step.Kind, step.Now))
                << c.Name << " at " << step.Now;
        }
    }
}

}  // namespace
