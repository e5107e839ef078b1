#include "rules/record_move.h"

#include "rules/game_state.h"
#include "rules/make_move.h"

namespace rules {

namespace {

int SquareColour(int s) {
    return (s / 10 + s % 10) % 2;
}

}  // namespace

// The game ends only where no sequence of moves can mate at all. The evaluation's test
// (engine/evaluate.cpp) is wider: it scores a knight or bishop each as drawn, since neither
// side can force mate there, but such a game goes on until a draw rule or a mate ends it.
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

int RecordGameMove(int m) {
    if (HistoryIndex > GameRecordSize) {
        // Only reachable past a full record, which has ended the game already: take it back.
        UnmakeMove(m);
        GameTooLong = true;
        GameOver = true;
        return 0;
    }
    GameRecord[HistoryIndex] = MoveStack[m];
    ReversibleHistory[HistoryIndex] = ReversibleCount;
    return 1;
}

GameEnd TestDraws() {
    // The draw comes after 50 half-moves (25 moves each), not the tournament rule's 100.
    FiftyMoveDraw = ReversibleCount >= 50;
    if (!FiftyMoveDraw && ReversibleCount > 0) {
        SavePosition(ReversibleCount);
        TestRepetition();
        RepetitionDraw = RepetitionFound;
    }
    GameEnd end = GameEnd::None;
    if (FiftyMoveDraw) {
        end = GameEnd::FiftyMoves;
    } else if (RepetitionDraw) {
        end = GameEnd::Repetition;
    } else if (DeadPosition()) {
        end = GameEnd::DeadPosition;
    }
    if (HistoryIndex == GameRecordSize) {
        GameTooLong = true;
        if (end == GameEnd::None) {
            end = GameEnd::TooLong;
        }
    }
    if (end != GameEnd::None) {
        GameOver = true;
    }
    return end;
}

}  // namespace rules
