// The headless backend's script queue, shared by its parser and its polls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace platform {

struct ScriptItem {
    enum Kind { Keys, Click, Drag, Wait, ThinkKey, Snapshot, Clipboard, SaveClipboard } Type;
    std::string Text;  // key bytes, a path, or the clipboard's new text
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Button = 0;
    std::int32_t Hundredths = 0;  // wait: how long; think key: after how long
    std::size_t Delivered = 0;    // keys: the bytes of Text already delivered
};

// The bytes of the keystroke at Text[at]: two for an extended key (0 and its scan code).
std::size_t KeystrokeLength(const std::string& text, std::size_t at);

extern std::deque<ScriptItem> Script;  // input not yet delivered, in order

void QueueItem(const ScriptItem& item);  // appends, and input is no longer exhausted
// Why a file cannot take what an item or a log writes (a directory, a FIFO that would block for
// good, a device); empty when it is a regular file or missing.
std::string OutputFault(const std::string& path);

}  // namespace platform
