#include "record/think.h"

#include <string>

#include "book/book.h"
#include "engine/think.h"
#include "record/game_analysis.h"
#include "record/game_move.h"
#include "rules/fen.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "screen/menu.h"

namespace record {

namespace {

// The search's best move, first in the root list, made and played: 1 it stands, 0 a full game
// record took it back.
int PlayBestMove() {
    rules::MakeMove(0);
    return PlayGameMove(0);
}

}  // namespace

int PlayBookMove() {
    // The book's lines start from the initial position, not from a set-up one.
    if (!screen::BookEnabled || book::OutOfBook || !rules::StartFen.empty()) {
        return 0;
    }
    const std::string move = book::NextBookMove();
    if (move.empty()) {
        book::CloseBook();
        return 0;
    }
    if (PlayMoveText(move) == 0) {
        book::BookMoveRefused(move);
        BookErrorAt = rules::HistoryIndex;
        return 0;
    }
    book::ShowBookMove();
    return 1;
}

void Think() {
    engine::BeginThink();
    const bool bookMove = screen::BookEnabled && !book::OutOfBook && PlayBookMove() == 1;
    const bool played = bookMove || (engine::SearchBestMove() && PlayBestMove() == 1);
    engine::EndThink(bookMove, played);
    if (played) {
        ForgetNotesFrom(rules::HistoryIndex);
    }
}

}  // namespace record
