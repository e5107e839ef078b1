/*
 * Turns squares and a made move into text; the piece letter and check sign are read from the Board
 * after the move.
 */
#include "rules/notation.h"

#include "rules/make_move.h"
#include "rules/move_entry.h"

namespace rules {

std::string SquareName(Square s, bool lower) {
    if (s < 21 || s > 98 || Board[s] == OffBoard) {
        return "--";
    }
    // Square 21 gives characters 65 and 49, so "A1".
    std::string name{static_cast<char>(64 + s % 10), static_cast<char>(47 + s / 10)};
    return lower ? LowerCaseText(name) : name;
}

std::string MoveNotation(Move move) {
    std::string text;
    if (move.Castling == NoCastling) {
        const int type = Board[move.To] < 0 ? -Board[move.To] : Board[move.To];
        if (type >= Rook && type <= King) {
            text += PieceLetters[type];
        }
        text += SquareName(move.From, true);
        text += move.Captured != 0 ? 'x' : '-';
        text += SquareName(move.To, true);
    } else {
        text = move.Castling == KingSideCastling ? "O-O" : "O-O-O";
    }
    // RootSide must be the side that just moved, as only the other side's king is tested.
    if ((RootSide == White && IsAttacked(BlackKingSquare, White) == 1) ||
        (RootSide == Black && IsAttacked(WhiteKingSquare, Black) == 1)) {
        text += '+';
    }
    // A double pawn step also sets EpSquare, but captures nothing.
    if (move.EpSquare != 0 && move.Captured != 0) {
        text += "ep.";
    }
    return text;
}

}  // namespace rules
