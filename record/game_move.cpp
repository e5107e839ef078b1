#include "record/game_move.h"

#include <algorithm>

#include "book/book.h"
#include "devices/mouse.h"
#include "devices/sound.h"
#include "engine/level.h"
#include "platform/text_catalog.h"
#include "record/game_analysis.h"
#include "record/move_list.h"
#include "record/printer_log.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/move_entry.h"
#include "rules/record_move.h"
#include "rules/san.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen/layout.h"
#include "screen/panels.h"

namespace record {

std::int16_t BookErrorAt = -1;

namespace {

using rules::GameEnd;

// The result line's texts; the game file's comments say the same in ASCII.
inline constexpr char FiftyMoveText[] =
    // TRANSLATORS: width 23, drawn after 50 half-moves (25 each) without capture or pawn move
    N_("Remis (50 Z\x81"
       "ge-Regel)");  // "Züge"
// TRANSLATORS: width 23
inline constexpr char RepetitionText[] = N_("3xStellungswiederholung");
// TRANSLATORS: width 23, a draw because neither side can mate
inline constexpr char DeadPositionText[] = N_("Remis (Materialmangel)");
// TRANSLATORS: width 23, the game record is full
inline constexpr char GameTooLongText[] = N_("Partie zu lang");

const char* GameEndText(GameEnd end) {
    switch (end) {
        case GameEnd::FiftyMoves:
            return FiftyMoveText;
        case GameEnd::Repetition:
            return RepetitionText;
        case GameEnd::DeadPosition:
            return DeadPositionText;
        case GameEnd::TooLong:
            return GameTooLongText;
        case GameEnd::None:
            break;
    }
    return nullptr;
}

// The result line under the move list.
void ShowResult(const char* text) {
    screen::TextField(screen::ResultField, platform::Tr(text), screen::StylePlain);
}

void RedrawMoveSquares(const rules::Move& move) {
    if (devices::MousePresent) {
        devices::MouseHide();
    }
    screen::DrawEmptySquare(move.From);
    screen::DrawPieceSquare(move.To);
    if (move.EpSquare != 0) {
        screen::DrawEmptySquare(move.EpSquare);
    }
    if (move.Castling != rules::NoCastling) {
        // The rook's squares, by the king's target square: c1, g1, c8, g8.
        const rules::Square corner = move.To == 23 || move.To == 93 ? move.To - 2 : move.To + 1;
        const rules::Square rookTo = move.To == 23 || move.To == 93 ? move.To + 1 : move.To - 1;
        screen::DrawEmptySquare(corner);
        screen::DrawPieceSquare(rookTo);
    }
    if (devices::MousePresent) {
        devices::MouseShow();
    }
}

// Whether this game move shows the opening line: within the first six half-moves, unless the
// book's error text is kept; the move that ends the error text's time clears it and shows the
// line again, wherever the game stands.
bool OpeningLineShown() {
    if (BookErrorAt < 0) {
        return rules::HistoryIndex <= screen::OpeningMovesShown;
    }
    if (rules::HistoryIndex <= BookErrorAt + 1) {
        return false;
    }
    BookErrorAt = -1;
    screen::TextField(screen::BookErrorField, "", screen::StylePlain);
    return true;
}

}  // namespace

int RecordAndCheckDraw(int m) {
    const rules::Move move = rules::MoveStack[m];
    if (rules::RecordGameMove(m) == 0) {
        ShowResult(GameTooLongText);
        return 0;
    }
    RedrawMoveSquares(move);
    devices::Beep(devices::BeepClick);
    const char* result = GameEndText(rules::TestDraws());
    if (result != nullptr) {
        ShowResult(result);
    }
    return 1;
}

int PlayGameMove(int m) {
    const rules::Move played = rules::MoveStack[m];
    ListAddMove(played);
    PrintMove(played);
    if (RecordAndCheckDraw(m) == 0) {
        return 0;
    }
    rules::AppendGameMoveText(played);
    if (OpeningLineShown()) {
        ShowOpeningLine();
    }
    return 1;
}

std::int16_t PlayMoveText(const std::string& text) {
    const int m = rules::MakeMoveText(text);
    if (m < 0) {
        return 0;
    }
    return static_cast<std::int16_t>(PlayGameMove(m));
}

std::int16_t PlayTypedMove(const std::string& text) {
    if (PlayMoveText(text) == 1) {
        return 1;
    }
    rules::Move move{};
    if (rules::ParseTypedMove(text, move) == 0) {
        return 0;
    }
    return PlayMoveText(rules::MoveEntryText(move));
}

void ShowOpeningLine() {
    const std::string& text = rules::GameMoveText;
    const int shown = std::min({screen::OpeningMovesShown, static_cast<int>(rules::HistoryIndex),
                                static_cast<int>(text.size() / 4)});
    for (int j = 1; j <= shown; ++j) {
        screen::TextField(screen::OpeningMoveField(j),
                          rules::LowerCaseText(text.substr(4 * (j - 1), 4)), screen::StylePlain);
    }
}

void StartNewGame() {
    if (book::BookOpen) {
        book::CloseBook();
    }
    rules::NewGame();
    ResetGameAnalysis();
    BookErrorAt = -1;
    book::OutOfBook = false;
    book::CurrentBookLine.clear();
    screen::DrawClockPanel();
    screen::DrawSideMarker();
    screen::DrawInfoPanel();
    engine::ShowLevel();
    screen::ShowClocks();
}

}  // namespace record
