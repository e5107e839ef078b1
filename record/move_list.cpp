#include "record/move_list.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "devices/mouse.h"
#include "platform/surface.h"
#include "rules/notation.h"
#include "screen/panels.h"

namespace record {

namespace {

constexpr int ListX = 436;  // origin of the list's text fields
constexpr int ListY = 62;
constexpr std::size_t EntryLength = 15;

// A screen rectangle moved through a saved image whose buffer lives only for this copy.
void CopyRectangle(int x1, int y1, int x2, int y2, int toY) {
    std::vector<std::uint8_t> buffer(platform::ImageSize(x1, y1, x2, y2));
    platform::GetImage(x1, y1, x2, y2, buffer.data());
    platform::PutImage(x1, toY, buffer.data());
}

std::string WhiteEntry(int k, const rules::Move& move) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d. ", k);
    return (number + rules::MoveNotation(move)).substr(0, EntryLength);
}

std::string BlackEntry(const rules::Move& move) {
    return rules::MoveNotation(move).substr(0, EntryLength);
}

void ScrollUp(const std::string& whiteText) {
    if (devices::MousePresent) {
        devices::MouseHide();
    }
    CopyRectangle(442, 75, 633, 337, 65);
    screen::TextField(ListX, ListY, 1, ListRows, whiteText, screen::StylePlain, 24);
    if (devices::MousePresent) {
        devices::MouseShow();
    }
}

// Rows 1..25 go down into 2..26; row 1 gets back the full move that had scrolled away.
void ScrollDown(int k) {
    CopyRectangle(442, 65, 633, 314, 75);
    const int j = k - ListRows;
    screen::TextField(ListX, ListY, 1, 1, WhiteEntry(j, rules::GameRecord[2 * j - 1]),
                      screen::StylePlain, 24);
    screen::TextField(ListX, ListY, 16, 1, BlackEntry(rules::GameRecord[2 * j]), screen::StylePlain,
                      0);
}

}  // namespace

void ListAddMove(const rules::Move& move) {
    const int k = (rules::HistoryIndex + 1) / 2;
    const bool white = rules::RootSide == rules::White;
    const std::string text = white ? WhiteEntry(k, move) : BlackEntry(move);
    int row = k;
    if (rules::HistoryIndex > 2 * ListRows) {
        if (white) {
            ScrollUp(text);
        }
        row = ListRows;
    }
    if (white) {
        screen::TextField(ListX, ListY, 1, row, text, screen::StylePlain, 14);
    } else {
        screen::TextField(ListX, ListY, 16, row, text, screen::StylePlain, 9);
    }
}

void ListTakeBack(int n, rules::Side side) {
    const int k = (n + 1) / 2;
    if (side == rules::White && k > ListRows) {
        ScrollDown(k);
        return;
    }
    const int row = k < ListRows ? k : ListRows;
    if (side == rules::White) {
        screen::TextField(ListX, ListY, 1, row, "", screen::StylePlain, 24);
    } else {
        screen::TextField(ListX, ListY, 16, row, "", screen::StylePlain, 9);
    }
}

}  // namespace record
