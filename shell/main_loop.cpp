/*
 * Collects keys and mouse clicks into one shared command text and hands it to Dispatch when it is
 * complete. The key and click handlers mostly just edit CommandText or set CommandComplete;
 * MainLoop tests that flag after each poll, dispatches, and then refills the text from
 * PresetCommandText. The plus, copy and paste keys and the replay buttons act at once instead,
 * bypassing the dispatch.
 */
#include "shell/main_loop.h"

#include <cstdint>

#include "devices/mouse.h"
#include "devices/sound.h"
#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "record/game_file.h"
#include "record/game_load.h"
#include "record/take_back.h"
#include "rules/game_state.h"
#include "screen/board_view.h"
#include "screen/layout.h"
#include "screen/menu.h"
#include "screen/panels.h"
#include "shell/dispatch.h"

namespace shell {

std::string CommandText;
bool CommandComplete;
bool QuitRefused = false;
bool QuitRequested;
std::string PresetCommandText;

namespace {

constexpr std::uint8_t KeyCopy = 3;    // Ctrl+C: the game as PGN onto the clipboard
constexpr std::uint8_t KeyPaste = 22;  // Ctrl+V: a FEN or a game from the clipboard
constexpr std::uint8_t KeyBackspace = 8;
constexpr std::uint8_t KeyEnter = 13;
constexpr std::uint8_t KeyEsc = 27;
constexpr std::uint8_t KeySpace = 32;
constexpr std::uint8_t KeyPlus = 43;
constexpr std::uint8_t KeyMinus = 45;

struct Point {
    int X, Y;
};

bool In(Point p, const screen::Rect& r) {
    return InRect(p.X, p.Y, r.X1, r.Y1, r.X2, r.Y2);
}

// Press and release must both hit the rectangle, so dragging off it before letting go cancels the
// click.
bool BothIn(Point press, Point release, const screen::Rect& r) {
    return In(press, r) && In(release, r);
}

void Complete(const std::string& text) {
    CommandText = text;
    CommandComplete = true;
}

void HandleKey(std::uint8_t key) {
    switch (key) {
        case KeyBackspace:
            if (CommandText.empty()) {
                devices::Beep(devices::BeepError);
            } else {
                CommandText.pop_back();
            }
            ShowCommandText(CommandText);
            return;
        case KeyEsc:
            // No command word has this text, so the dispatch hands it to move entry; whatever was
            // typed is lost.
            Complete(std::string(1, static_cast<char>(KeyEsc)));
            return;
        case KeySpace:
            if (CommandText.empty()) {
                Complete(" ");
            } else {
                devices::Beep(devices::BeepError);
            }
            return;
        case KeyEnter:
            if (CommandText.empty()) {
                devices::Beep(devices::BeepError);
            } else {
                CommandComplete = true;
            }
            return;
        case KeyMinus:
            // Replaces a half-typed text. The German word works in both languages, since FindWord
            // compares that column first.
            Complete("ZU");
            return;
        case KeyPlus:
            record::ReplayForward();
            return;
        case KeyCopy:
            record::CopyGame();
            return;
        case KeyPaste:
            record::PasteGame();
            return;
        default:
            // Only typed keys are held to this limit; at 16 characters a further key beeps and the
            // text stays unchanged.
            if (static_cast<int>(CommandText.size()) < MaxCommandLength) {
                CommandText.push_back(static_cast<char>(key));
            } else {
                devices::Beep(devices::BeepError);
            }
            ShowCommandText(CommandText);
            return;
    }
}

// The point must lie on the grid, as ClassifyClick checks before. Column 4 and row 6, counted from
// 0 at the top left, give "e2", or "d7" on the rotated board.
std::string SquareNameAt(Point p) {
    int f = (p.X - screen::GridX) / screen::CellSize;
    int r = (p.Y - screen::GridY) / screen::CellSize;
    std::string name(2, ' ');
    if (screen::BoardRotated) {
        name[0] = static_cast<char>('h' - f);
        name[1] = static_cast<char>('1' + r);
    } else {
        name[0] = static_cast<char>('a' + f);
        name[1] = static_cast<char>('8' - r);
    }
    return name;
}

void BoardClick(Point press, Point release) {
    std::string from = SquareNameAt(press);
    std::string to = SquareNameAt(release);
    // A drag gives the whole move and drops earlier text. Single clicks build it in two steps:
    // "e2", then "e2e4", which is long enough to be dispatched. A click on top of text of any
    // other length starts afresh with that square.
    if (from != to) {
        CommandText = from + to;
    } else if (CommandText.size() == 0 || CommandText.size() == 2) {
        CommandText += to;
    } else {
        CommandText = to;
    }
    CommandComplete = CommandText.size() >= 4;
    ShowCommandText(CommandText);
}

// The German word of menu row k, or nullptr for the blank rows.
const char* MenuWord(int k) {
    static const char* const Words[16] = {nullptr, "an",    "mz",    " ",     "ka", "bd",
                                          "ton",   "dr",    "ds",    nullptr, "wb", nullptr,
                                          nullptr, nullptr, nullptr, "info"};
    // This row switches to the opposite state, so its word depends on the current one and the
    // table entry is not used.
    if (k == screen::BookItem) {
        return screen::BookEnabled ? "buchaus" : "buchan";
    }
    return Words[k];
}

void MenuClick(Point press, Point release) {
    // Rows count from 1, so entry 0 of the word table is a filler; more rows need a longer table.
    for (int k = 1; k <= screen::MenuRows; ++k) {
        if (BothIn(press, release, screen::MenuRowRect(k))) {
            const char* word = MenuWord(k);
            if (word == nullptr) {
                return;
            }
            Complete(ShownCommandWord(word));
            if (k != screen::ThinkItem) {
                ShowCommandText(CommandText);
            }
            return;
        }
    }
}

// Repeats while the game can go that way; stops as well when a step achieved nothing.
void TakeBackRepeated(int limit) {
    // The index is compared after each step because a step that leaves it unchanged would
    // otherwise repeat up to the limit, which is 1 << 30 for "I<".
    for (int n = 0; n < limit && rules::HistoryIndex > 0; ++n) {
        std::int16_t before = rules::HistoryIndex;
        record::TakeBack();
        if (rules::HistoryIndex >= before) {
            return;
        }
    }
}

void ReplayRepeated(int limit) {
    // ReplayEnd marks the last half-move that can be replayed. A typed move sets it to
    // HistoryIndex, which leaves nothing ahead.
    for (int n = 0; n < limit && rules::ReplayEnd > rules::HistoryIndex; ++n) {
        std::int16_t before = rules::HistoryIndex;
        record::ReplayForward();
        if (rules::HistoryIndex <= before) {
            return;
        }
    }
}

void TakeBackAll() {
    TakeBackRepeated(1 << 30);
}

void TakeBackTen() {
    TakeBackRepeated(10);
}

void ReplayTen() {
    ReplayRepeated(10);
}

void ReplayAll() {
    ReplayRepeated(1 << 30);
}

// By button, "I<" to ">I"; tested in this order, so that ">>" wins where it meets ">I".
void (*const ReplayActions[screen::ReplayButtonCount])() = {
    TakeBackAll, TakeBackTen, record::TakeBack, record::ReplayForward, ReplayTen, ReplayAll,
};

void ReplayClick(Point press, Point release) {
    for (int i = 0; i < screen::ReplayButtonCount; ++i) {
        if (BothIn(press, release, screen::ReplayClickRects[i])) {
            ReplayActions[i]();
            return;
        }
    }
}

void ClassifyClick(Point press, Point release) {
    if (BothIn(press, release, screen::GridRect)) {
        // Only the press picks the menu or the replay row; the release is checked there against
        // the single row or button. A press here that ends elsewhere therefore does nothing.
        BoardClick(press, release);
    } else if (In(press, screen::MenuRowsRect)) {
        MenuClick(press, release);
    } else if (In(press, screen::ReplayRowRect)) {
        ReplayClick(press, release);
    } else if (BothIn(press, release, screen::GraphRect)) {
        Complete(ShownCommandWord("gr"));
    } else if (BothIn(press, release, screen::CloseBoxRect)) {
        Complete(ShownCommandWord("en"));
        ShowCommandText(CommandText);
    }
}

void HandleMouse() {
    if (devices::LeftButtonDown()) {
        int count = 0;
        Point press{}, release{};
        devices::MousePressInfo(0, count, press.X, press.Y);
        // Waits for the release, since a click needs both points. The test for ended input keeps
        // this from looping forever when no release can come any more.
        while (!devices::MouseReleaseInfo(0, count, release.X, release.Y)) {
            if (platform::InputEnded()) {
                return;
            }
        }
        ClassifyClick(press, release);
    } else if (devices::RightButtonDown() && !CommandText.empty()) {
        CommandText.clear();
        ShowCommandText(CommandText);
    }
}

}  // namespace

void MainLoop() {
    CommandComplete = false;
    // QuitRefused is not reset here: a refusal counts for the whole run, so the next attempt to
    // quit goes through.
    QuitRequested = false;
    for (;;) {
        if (platform::KeyPressed()) {
            std::uint8_t key = platform::ReadKey();
            // The key is read first, then those queued behind it are dropped, so a held key does
            // not pile up commands.
            FlushKeys();
            HandleKey(key);
        } else if (devices::MousePresent) {
            HandleMouse();
        }
        if (CommandComplete) {
            Dispatch(CommandText);
            record::KeepEndedGame();
            CommandComplete = false;
            // Overwrites the text after the dispatch, so a command that wants to leave something
            // in the field must set PresetCommandText, not CommandText. Clearing the preset keeps
            // it from returning after the next command.
            CommandText = PresetCommandText;
            PresetCommandText.clear();
            ShowCommandText(CommandText);
            if (QuitRequested) {
                return;
            }
        }
        if (platform::InputEnded()) {
            return;
        }
    }
}

void ShowCommandText(const std::string& text) {
    screen::TextField(screen::InputField, text, screen::StylePlain);
}

// Both edges count as inside. Coordinates are compared as 16-bit unsigned values: -1 becomes 65535
// and so lies beyond a right edge of, say, 639.
bool InRect(int x, int y, int x1, int y1, int x2, int y2) {
    auto u = [](int v) { return static_cast<std::uint16_t>(v); };
    return u(x1) <= u(x) && u(x) <= u(x2) && u(y1) <= u(y) && u(y) <= u(y2);
}

void FlushKeys() {
    while (platform::KeyPressed()) {
        // The pause lets a repeating key queue up again before the next test, so the loop ends
        // only once the keys stop coming.
        platform::Delay(50);
        platform::ReadKey();
    }
}

}  // namespace shell
