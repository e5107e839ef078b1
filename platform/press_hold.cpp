/*
 * Decides at each poll whether input must wait so that a fresh press stays visible. PressTaken
 * starts the hold; HoldEvents ends it at a button query or by timeout.
 */
#include "platform/press_hold.h"

namespace platform {

PressHold ButtonPress = {false, 0, -1};

void PressTaken(std::int64_t now) {
    ButtonPress.Unseen = true;
    ButtonPress.PressedAt = now;
}

bool HoldEvents(PollKind kind, std::int64_t now) {
    if (now <= ButtonPress.HoldUntil) {
        return true;
    }
    if (!ButtonPress.Unseen) {
        return false;
    }
    // Pressed at 100 and queried at 120, HoldUntil becomes 121: polls up to 121 hold, 122 takes
    // events again. A timeout sets -1, which no clock time reaches.
    if (kind == PollKind::MouseState || now - ButtonPress.PressedAt >= PressShowMilliseconds) {
        ButtonPress.Unseen = false;
        ButtonPress.HoldUntil = kind == PollKind::MouseState ? now + PressQueriesMilliseconds : -1;
        return kind == PollKind::MouseState;
    }
    return true;
}

}  // namespace platform
