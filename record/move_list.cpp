#include "record/move_list.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "devices/mouse.h"
#include "platform/surface.h"
#include "record/game_analysis.h"
#include "rules/fen.h"
#include "rules/game_snapshot.h"
#include "rules/notation.h"
#include "rules/san.h"
#include "screen/eval_graph.h"
#include "screen/layout.h"
#include "screen/panels.h"

namespace record {

bool GraphShown;

namespace {

constexpr std::size_t EntryLength = 15;
constexpr std::size_t BlackEntryLength = 9;  // the field's width: a mark must not leave the panel

rules::GameSnapshot Shown;  // the game while its notations are made again

// A screen rectangle moved through a saved image whose buffer lives only for this copy.
void CopyRectangle(const screen::Rect& r, int toY) {
    std::vector<std::uint8_t> buffer(platform::ImageSize(r.X1, r.Y1, r.X2, r.Y2));
    platform::GetImage(r.X1, r.Y1, r.X2, r.Y2, buffer.data());
    platform::PutImage(r.X1, toY, buffer.data());
}

// A game set up with black to move has an empty first white half-move: its slot 1.
int Offset() {
    return rules::StartSide == rules::Black ? 1 : 0;
}

// The full-move number that row k of the game shows.
std::string NumberText(int k) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d. ", rules::StartMoveNumber - 1 + k);
    return number;
}

// Half-move h's notation with its mark; the notation gives way to the mark when both are too
// long for the entry.
std::string Marked(const std::string& notation, int h, std::size_t length) {
    const std::string mark = MoveMark(h);
    return notation.substr(0, length - mark.size()) + mark;
}

std::string WhiteEntry(int k, const rules::Move& move, int h) {
    return Marked(NumberText(k) + rules::MoveNotation(move), h, EntryLength);
}

std::string BlackEntry(const rules::Move& move, int h) {
    const std::size_t length = MoveMark(h).empty() ? EntryLength : BlackEntryLength;
    return Marked(rules::MoveNotation(move), h, length);
}

void ScrollUp(const std::string& whiteText) {
    if (devices::MousePresent) {
        devices::MouseHide();
    }
    CopyRectangle(screen::ScrollUpRect, screen::ScrollUpRect.Y1 - screen::MoveRowHeight);
    screen::TextField(screen::MoveRowField(ListRows), whiteText, screen::StylePlain);
    if (devices::MousePresent) {
        devices::MouseShow();
    }
}

// Rows 1..25 go down into 2..26; row 1 gets back the full move that had scrolled away.
void ScrollDown(int k) {
    CopyRectangle(screen::ScrollDownRect, screen::ScrollDownRect.Y1 + screen::MoveRowHeight);
    const int j = k - ListRows;
    const int white = 2 * j - 1 - Offset();
    screen::TextField(
        screen::MoveRowField(1),
        white > 0 ? WhiteEntry(j, rules::GameRecord[white], white) : NumberText(j) + "...",
        screen::StylePlain);
    screen::TextField(screen::WithWidth(screen::BlackMoveField(1), screen::NoClearing),
                      BlackEntry(rules::GameRecord[white + 1], white + 1), screen::StylePlain);
}

// The recorded game's scores, the position on the board marked.
void DrawGraph() {
    const int n = std::max<int>(rules::ReplayEnd, rules::HistoryIndex);
    std::vector<screen::GraphPoint> points;
    for (int k = 0; k <= n; ++k) {
        std::int16_t score = 0;
        const bool known = CappedScore(k, score);
        points.push_back({score, known});
    }
    screen::DrawEvalGraph(screen::GraphRect, points, rules::HistoryIndex);
}

}  // namespace

void ListAddMove(const rules::Move& move) {
    if (!platform::ScreenShown) {
        return;
    }
    if (GraphShown) {
        DrawGraph();
        return;
    }
    const int slot = rules::HistoryIndex + Offset();
    const int k = (slot + 1) / 2;
    const bool white = rules::RootSide == rules::White;
    const int h = rules::HistoryIndex;
    const std::string text = white ? WhiteEntry(k, move, h) : BlackEntry(move, h);
    int row = k;
    if (slot > 2 * ListRows) {
        if (white) {
            ScrollUp(text);
        }
        row = ListRows;
    }
    if (white) {
        screen::TextField(screen::WhiteMoveField(row), text, screen::StylePlain);
    } else if (Offset() == 1 && rules::HistoryIndex == 1) {
        screen::TextField(screen::WhiteMoveField(row), NumberText(k) + "...", screen::StylePlain);
        screen::TextField(screen::BlackMoveField(row), text, screen::StylePlain);
    } else {
        screen::TextField(screen::BlackMoveField(row), text, screen::StylePlain);
    }
}

void ListTakeBack(int n, rules::Side side) {
    if (!platform::ScreenShown) {
        return;
    }
    if (GraphShown) {
        DrawGraph();
        return;
    }
    const int k = (n + Offset() + 1) / 2;
    if (side == rules::White && k > ListRows) {
        ScrollDown(k);
        return;
    }
    const int row = k < ListRows ? k : ListRows;
    if (side == rules::White || (Offset() == 1 && n == 1)) {
        screen::TextField(screen::MoveRowField(row), "", screen::StylePlain);
    } else {
        screen::TextField(screen::BlackMoveField(row), "", screen::StylePlain);
    }
}

// Replayed from the start, every half-move as ListAddMove wrote it, into the rows that show it.
void RedrawMoveList() {
    if (!platform::ScreenShown) {
        return;
    }
    if (GraphShown) {
        DrawGraph();
        return;
    }
    screen::HidePointer();
    platform::SetFillColor(screen::PanelColour);
    platform::Bar(screen::GraphRect.X1, screen::GraphRect.Y1, screen::GraphRect.X2,
                  screen::GraphRect.Y2);
    screen::ShowPointer();
    rules::SaveGameState(Shown);
    const int n = rules::SetUpStartPosition() == 1 ? Shown.HistoryIndex : 0;
    const int last = (n + Offset() + 1) / 2;
    const int first = last > ListRows ? last - ListRows + 1 : 1;
    for (int h = 1; h <= n; ++h) {
        const rules::Move& move = Shown.GameRecord[h];
        const rules::Side side = rules::SideToMove;
        rules::RootSide = side;  // the notation's check sign is the mover's
        if (rules::MakeLegalMove(move) == 0) {
            break;
        }
        const int k = (h + Offset() + 1) / 2;
        if (k < first) {
            continue;
        }
        const int row = k - first + 1;
        if (side == rules::White) {
            screen::TextField(screen::WhiteMoveField(row), WhiteEntry(k, move, h),
                              screen::StylePlain);
        } else {
            if (h == 1) {
                screen::TextField(screen::WhiteMoveField(row), NumberText(k) + "...",
                                  screen::StylePlain);
            }
            screen::TextField(screen::BlackMoveField(row), BlackEntry(move, h), screen::StylePlain);
        }
    }
    rules::RestoreGameState(Shown);
}

void ToggleGraph() {
    GraphShown = !GraphShown;
    RedrawMoveList();
}

}  // namespace record
