// The headless backend's script queue, shared by its parser and its polls.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace platform {

struct ScriptItem {
    enum Kind { Keys, Click, Drag, Wait, ThinkKey, Snapshot, Clipboard, SaveClipboard } Type;
    std::string Text;  // key bytes of one keystroke, a path, or the clipboard's new text
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Button = 0;
    std::int32_t Hundredths = 0;  // wait: how long; think key: after how long
};

extern std::deque<ScriptItem> Script;  // input not yet delivered, in order

void QueueItem(const ScriptItem& item);  // appends, and input is no longer exhausted

}  // namespace platform
