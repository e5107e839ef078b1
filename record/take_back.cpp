/*
 * Takes the last half-move of the game back and plays it forward again from the game record. Going
 * back lowers HistoryIndex, turns SideToMove round, undoes the move on board and screen, then
 * brings material, clock, move list, printer log and panels into line with the shorter game. The
 * record entry itself is left in place, and going forward reads it again, up to ReplayEnd. The
 * helpers work on the shared rules state, so they depend on the index and the side having been
 * changed first.
 */
#include "record/take_back.h"

#include <cstdint>
#include <string>

#include "book/book.h"
#include "devices/mouse.h"
#include "devices/sound.h"
#include "engine/level.h"
#include "platform/clock.h"
#include "record/game_move.h"
#include "record/move_list.h"
#include "record/printer_log.h"
#include "rules/game_state.h"
#include "rules/move_entry.h"
#include "rules/notation.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen/layout.h"
#include "screen/panels.h"

namespace record {

namespace {

using rules::Board;
using rules::Square;

// The drawing calls get only the square, so the board is written before them.
void PutPiece(Square s, rules::PieceCode p) {
    Board[s] = p;
    if (p == 0) {
        screen::DrawEmptySquare(s);
    } else {
        screen::DrawPieceSquare(s);
    }
}

// The squares of half-move m go back as they were; SideToMove is already the side that made it.
void RestoreSquares(const rules::Move& m) {
    const rules::Side own = rules::SideToMove;
    // The moved piece is still read from m.To here, so this comes before the square is emptied and
    // before a captured piece returns to it.
    PutPiece(m.From, Board[m.To]);
    PutPiece(m.To, 0);
    // EpSquare is also set for a double step, where Captured is 0; only together with a captured
    // pawn does it say where that pawn stood, which is not m.To.
    if (m.EpSquare != 0 && m.Captured == rules::Pawn) {
        PutPiece(m.EpSquare, static_cast<rules::PieceCode>(-own * rules::Pawn));
    } else if (m.Captured != 0) {
        PutPiece(m.To, static_cast<rules::PieceCode>(-own * m.Captured));
    }
    // In castling only the king's two squares are counted down, not the rook's.
    --rules::TouchCount[m.From];
    --rules::TouchCount[m.To];
    // A king that went from 25 to 27 has its rook put back from 26 to 28; on the other side, from
    // 25 to 23, the rook goes from 24 to 21.
    if (m.Castling == rules::KingSideCastling) {
        PutPiece(static_cast<Square>(m.To + 1), static_cast<rules::PieceCode>(own * rules::Rook));
        PutPiece(static_cast<Square>(m.To - 1), 0);
        rules::HasCastledOf(own) = 0;
    } else if (m.Castling == rules::QueenSideCastling) {
        PutPiece(static_cast<Square>(m.To - 2), static_cast<rules::PieceCode>(own * rules::Rook));
        PutPiece(static_cast<Square>(m.To + 1), 0);
        rules::HasCastledOf(own) = 0;
    }
    // The promoted piece was carried back to m.From above and is replaced by a pawn here.
    if (m.Promotion != 0) {
        PutPiece(m.From, static_cast<rules::PieceCode>(own * rules::Pawn));
    }
    if (Board[m.From] == rules::King) {
        rules::WhiteKingSquare = m.From;
    } else if (Board[m.From] == -rules::King) {
        rules::BlackKingSquare = m.From;
    }
}

// Counts the whole board anew instead of reversing the capture or promotion. The balance is seen
// from SideToMove, so the side must be turned and the squares restored before the call. Entry 0
// belongs to Ply 0.
void RecountMaterial() {
    int balance = 0;
    int nonPawn = 0;
    for (Square s = 21; s <= 98; ++s) {
        const rules::PieceCode p = Board[s];
        if (p == rules::OffBoard || p == 0) {
            continue;
        }
        const int type = p > 0 ? p : -p;
        const int value = rules::MaterialValue[type];
        balance += p * rules::SideToMove > 0 ? value : -value;
        if (type != rules::Pawn && type != rules::King) {
            nonPawn += value;
        }
    }
    rules::MaterialBalance[0] = static_cast<std::int16_t>(balance);
    rules::NonPawnMaterial[0] = static_cast<std::int16_t>(nonPawn);
}

void ShowClockOf(rules::Side side) {
    const bool white = side == rules::White;
    screen::ShowTime(screen::ClockFieldOf(white),
                     white ? rules::WhiteClockTotal : rules::BlackClockTotal, screen::StylePlain);
}

void SetClockOf(rules::Side side, std::int32_t total) {
    if (side == rules::White) {
        rules::WhiteClockTotal = total;
    } else {
        rules::BlackClockTotal = total;
    }
    ShowClockOf(side);
}

// The text holds four characters a half-move and is cut only when it is longer than the game: with
// HistoryIndex now 4, 20 characters become 16, while 12 stay as they are.
void ShortenGameMoveText() {
    std::string& text = rules::GameMoveText;
    if (text.size() >= 4 && static_cast<int>(text.size() / 4) > rules::HistoryIndex) {
        text.resize(text.size() - 4);
    }
}

// A double step just before gives the en-passant chance back; an en-passant capture does not.
std::int16_t RestoredEpTarget() {
    if (rules::HistoryIndex < 1) {
        return 0;
    }
    // HistoryIndex is already lowered, so this is the half-move before the one taken back.
    const rules::Move& last = rules::GameRecord[rules::HistoryIndex];
    return last.EpSquare != 0 && last.Captured == 0 ? last.EpSquare : 0;
}

}  // namespace

void TakeBack() {
    if (rules::HistoryIndex < 1) {
        return;
    }
    const int n = rules::HistoryIndex;
    rules::HistoryIndex = static_cast<std::int16_t>(n - 1);
    const rules::Move m = rules::GameRecord[n];
    // Back at the first half-move the count starts again from 0, whatever that half-move was.
    rules::ReversibleCount =
        rules::HistoryIndex > 1 ? rules::ReversibleHistory[rules::HistoryIndex] : 0;
    if (devices::MousePresent) {
        devices::MouseHide();
    }
    // From here on SideToMove is the side whose half-move goes back, as RestoreSquares,
    // RecountMaterial and PrintTakeBack expect.
    rules::SideToMove = static_cast<rules::Side>(-rules::SideToMove);
    rules::RootSide = rules::SideToMove;
    rules::Ply = 0;
    RestoreSquares(m);
    screen::TextField(screen::ResultField, "", screen::StylePlain);
    RecountMaterial();
    ListTakeBack(n, rules::SideToMove);
    PrintTakeBack();
    screen::DrawSideMarker();
    // The side's total after its own previous half-move: taking back half-move 5 leaves
    // HistoryIndex 4 and reads entry 3. For half-moves 1 and 2 there is none, so the clock returns
    // to 0.
    SetClockOf(rules::SideToMove,
               rules::HistoryIndex > 1 ? rules::ClockRecord[rules::HistoryIndex - 1] : 0);
    rules::GameOver = false;
    rules::FiftyMoveDraw = false;
    rules::RepetitionDraw = false;
    rules::GameTooLong = false;
    screen::DrawInfoPanel();
    engine::ShowLevel();
    ShortenGameMoveText();
    BookErrorAt = -1;  // the panel was drawn anew
    ShowOpeningLine();
    book::OutOfBook = false;
    rules::EpTarget[0] = RestoredEpTarget();
    if (devices::MousePresent) {
        devices::MouseShow();
    }
    devices::Beep(devices::BeepClick);
    rules::LastMoveStamp = platform::ClockNow();
}

// Does nothing once HistoryIndex has reached ReplayEnd. The recorded move is entered as text, from
// square then to square, so it passes through PlayMoveText like any other move.
void ReplayForward() {
    if (rules::ReplayEnd <= rules::HistoryIndex) {
        return;
    }
    const rules::Move& next = rules::GameRecord[rules::HistoryIndex + 1];
    const std::string text =
        rules::SquareName(next.From, false) + rules::SquareName(next.To, false);
    if (PlayMoveText(text) == 1) {
        rules::RootSide = rules::SideToMove;
        screen::DrawSideMarker();
        // SideToMove has passed to the opponent, so the negated side is the one that just moved;
        // its clock gets the total recorded for this half-move.
        SetClockOf(static_cast<rules::Side>(-rules::SideToMove),
                   rules::ClockRecord[rules::HistoryIndex]);
    } else {
        devices::Beep(devices::BeepError);
    }
    rules::LastMoveStamp = platform::ClockNow();
}

}  // namespace record
