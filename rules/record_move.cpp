#include "rules/record_move.h"

#include "devices/mouse.h"
#include "devices/sound.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "screen/board_view.h"
#include "screen/panels.h"

namespace rules {

namespace {

inline constexpr char FiftyMoveText[] =
    "Remis (50 Z\x81"
    "ge-Regel)";  // "Remis (50 Züge-Regel)"
inline constexpr char RepetitionText[] = "3xStellungswiederholung";
inline constexpr char DeadPositionText[] = "Remis (Materialmangel)";
inline constexpr char GameTooLongText[] = "Partie zu lang";

// The result line under the move list.
void ShowResult(const char* text) {
    screen::TextField(436, 62, 2, 28, text, screen::StylePlain, 23);
}

void RedrawMoveSquares(const Move& move) {
    if (devices::MousePresent) {
        devices::MouseHide();
    }
    screen::DrawEmptySquare(move.From);
    screen::DrawPieceSquare(move.To);
    if (move.EpSquare != 0) {
        screen::DrawEmptySquare(move.EpSquare);
    }
    if (move.Castling != NoCastling) {
        // The rook's squares, by the king's target square: c1, g1, c8, g8.
        const Square corner = move.To == 23 || move.To == 93 ? move.To - 2 : move.To + 1;
        const Square rookTo = move.To == 23 || move.To == 93 ? move.To + 1 : move.To - 1;
        screen::DrawEmptySquare(corner);
        screen::DrawPieceSquare(rookTo);
    }
    if (devices::MousePresent) {
        devices::MouseShow();
    }
}

int SquareColour(int s) {
    return (s / 10 + s % 10) % 2;
}

}  // namespace

bool DeadPosition() {
    int minors = 0;
    int whiteBishop = 0;
    int blackBishop = 0;
    for (int s = 21; s <= 98; ++s) {
        const PieceCode p = Board[s];
        if (p == 0 || p == OffBoard || p == King || p == -King) {
            continue;
        }
        if (p != Knight && p != -Knight && p != Bishop && p != -Bishop) {
            return false;
        }
        ++minors;
        if (p == Bishop) {
            whiteBishop = s;
        } else if (p == -Bishop) {
            blackBishop = s;
        }
    }
    if (minors <= 1) {
        return true;
    }
    return minors == 2 && whiteBishop != 0 && blackBishop != 0 &&
           SquareColour(whiteBishop) == SquareColour(blackBishop);
}

// dx and dy place the board on screen; the board view draws at its fixed corner (17, 42),
// where both callers put it.
void RecordAndCheckDraw(std::int16_t, std::int16_t, int m) {
    const Move move = MoveStack[m];
    if (HistoryIndex > GameRecordSize) {
        // Only reachable past a full record, which has ended the game already: take it back.
        UnmakeMove(m);
        GameTooLong = true;
        GameOver = true;
        ShowResult(GameTooLongText);
        return;
    }
    GameRecord[HistoryIndex] = move;
    RedrawMoveSquares(move);
    devices::Beep(devices::BeepClick);
    ReversibleHistory[HistoryIndex] = ReversibleCount;
    // The draw comes after 50 half-moves (25 moves each), not the tournament rule's 100.
    FiftyMoveDraw = ReversibleCount >= 50;
    if (!FiftyMoveDraw && ReversibleCount > 0) {
        SavePosition(ReversibleCount);
        TestRepetition();
        RepetitionDraw = RepetitionFound;
    }
    const char* result = nullptr;
    if (FiftyMoveDraw) {
        result = FiftyMoveText;
    } else if (RepetitionDraw) {
        result = RepetitionText;
    } else if (DeadPosition()) {
        result = DeadPositionText;
    }
    if (HistoryIndex == GameRecordSize) {
        GameTooLong = true;
        if (result == nullptr) {
            result = GameTooLongText;
        }
    }
    if (result != nullptr) {
        ShowResult(result);
        GameOver = true;
    }
}

}  // namespace rules
