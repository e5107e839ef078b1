/*
 * Reads the fields of a FEN into a FenPosition, loads such a position into the global rules state,
 * and writes that state back as text. ParseFen fills only the caller's struct, so a refused FEN
 * leaves the game as it was. SetFenPosition does the writing to the globals, including
 * StartMoveNumber and StartSide, from which CurrentFen later works out the move number. Squares
 * are numbered 10 * (rank + 1) + file throughout, so a1 is 21, e1 is 25 and h8 is 98.
 */
#include "uci/fen.h"

#include <cstring>

#include "book/book.h"
#include "rules/notation.h"
#include "uci/position.h"

namespace uci {

namespace {

// The leading space fills index 0, the empty square, so that a piece type indexes its own letter.
inline constexpr char FenLetters[] = " PRBNQK";  // by piece type, upper case for white

// Black pieces are the negative of the white code; 0 means the letter names no piece, which
// ParsePlacement relies on to refuse it.
rules::PieceCode PieceOfLetter(char c) {
    for (int type = rules::Pawn; type <= rules::King; ++type) {
        if (c == FenLetters[type]) {
            return static_cast<rules::PieceCode>(type);
        }
        if (c == FenLetters[type] - 'A' + 'a') {
            return static_cast<rules::PieceCode>(-type);
        }
    }
    return 0;
}

char LetterOfPiece(rules::PieceCode p) {
    if (p == 0) {
        return '.';
    }
    const char upper = FenLetters[p > 0 ? p : -p];
    return p > 0 ? upper : static_cast<char>(upper - 'A' + 'a');
}

// Fills the board from rank 8 down to rank 1. The variable file is the next file to fill, so 9
// means the rank is complete.
int ParsePlacement(const std::string& text, FenPosition& fen, std::string& error) {
    for (int s = 0; s < 120; ++s) {
        const int file = s % 10;
        // Every square inside the border starts empty, so a digit in the text only has to move the
        // file on.
        fen.Board[s] = s < 21 || s > 98 || file == 0 || file == 9 ? rules::OffBoard : 0;
    }
    int rank = 8;
    int file = 1;
    for (const char c : text) {
        if (c == '/') {
            // A slash is also refused after rank 1, where it would lead on to a rank 0.
            if (file != 9 || rank == 1) {
                error = "bad FEN: rank " + std::to_string(rank) + " is not 8 squares";
                return 0;
            }
            --rank;
            file = 1;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
        } else if (PieceOfLetter(c) != 0 && file <= 8) {
            fen.Board[10 * (rank + 1) + file] = PieceOfLetter(c);
            ++file;
        } else {
            error = "bad FEN: unexpected '" + std::string(1, c) + "' in the placement";
            return 0;
        }
        // Only a digit can get here with too many squares: "7" then "3" takes file from 1 to 8 to
        // 11.
        if (file > 9) {
            error = "bad FEN: rank " + std::to_string(rank) + " is longer than 8 squares";
            return 0;
        }
    }
    // The last rank has no slash after it, so its length is checked here, together with a text
    // that ends before rank 1.
    if (rank != 1 || file != 9) {
        error = "bad FEN: the placement does not have 8 ranks of 8 squares";
        return 0;
    }
    return 1;
}

// One king each, no pawn on the first or last rank, no more pieces than a game can have.
int CheckMaterial(const FenPosition& fen, std::string& error) {
    int count[2][7] = {};
    for (int s = 21; s <= 98; ++s) {
        const rules::PieceCode p = fen.Board[s];
        if (p == 0 || p == rules::OffBoard) {
            continue;
        }
        // Squares 21 to 28 are the first rank and 91 to 98 the last.
        if ((p == rules::Pawn || p == -rules::Pawn) && (s <= 28 || s >= 91)) {
            error = "bad FEN: a pawn on the first or last rank";
            return 0;
        }
        ++count[p > 0 ? 0 : 1][p > 0 ? p : -p];
    }
    for (int side = 0; side < 2; ++side) {
        const int* n = count[side];
        const char* name = side == 0 ? "white" : "black";
        if (n[rules::King] != 1) {
            error = std::string("bad FEN: ") + name + " needs exactly one king";
            return 0;
        }
        // Pieces beyond the starting set must be promoted pawns, and only the missing pawns can
        // have promoted. Three queens with seven pawns give 2 promotions against 8 - 7 = 1, so the
        // position is refused.
        auto extra = [](int have, int start) { return have > start ? have - start : 0; };
        const int promoted = extra(n[rules::Queen], 1) + extra(n[rules::Rook], 2) +
                             extra(n[rules::Bishop], 2) + extra(n[rules::Knight], 2);
        if (n[rules::Pawn] > 8 || promoted > 8 - n[rules::Pawn]) {
            error = std::string("bad FEN: more ") + name + " pieces than a game can have";
            return 0;
        }
    }
    return 1;
}

// The letters may come in any order, but a repeated one is refused. Their place in "KQkq" is the
// index into Castling.
int ParseCastling(const std::string& text, FenPosition& fen, std::string& error) {
    std::memset(fen.Castling, 0, sizeof fen.Castling);
    if (text == "-") {
        return 1;
    }
    for (const char c : text) {
        const char* at = std::strchr("KQkq", c);
        // strchr also finds the terminating zero, at index 4, so a zero character is tested before
        // it could index past the array.
        if (c == 0 || at == nullptr || fen.Castling[at - "KQkq"]) {
            error = "bad FEN: castling rights '" + text + "'";
            return 0;
        }
        fen.Castling[at - "KQkq"] = true;
    }
    return 1;
}

// The square passed over by the double step just made, with the pawn that made it beyond it.
int ParseEpSquare(const std::string& text, FenPosition& fen, std::string& error) {
    fen.EpSquare = 0;
    if (text == "-") {
        return 1;
    }
    // With White to move, Black made the last move, so the square passed over is on rank 6.
    const char rankDigit = fen.SideToMove == rules::White ? '6' : '3';
    if (text.size() != 2 || text[0] < 'a' || text[0] > 'h' || text[1] != rankDigit) {
        error = "bad FEN: en-passant square '" + text + "'";
        return 0;
    }
    const int s = 10 * (text[1] - '0' + 1) + (text[0] - 'a' + 1);
    // The direction in which the pawn moved. For "e6" with White to move, s is 75: e7 (85), where
    // the pawn came from, and e6 must be empty, and e5 (65) must hold a black pawn.
    const int ahead = fen.SideToMove == rules::White ? -10 : 10;
    if (fen.Board[s] != 0 || fen.Board[s - ahead] != 0 ||
        fen.Board[s + ahead] != -fen.SideToMove * rules::Pawn) {
        error = "bad FEN: no double step passed over '" + text + "'";
        return 0;
    }
    fen.EpSquare = static_cast<rules::Square>(s);
    return 1;
}

// Digits only, without a sign. The limit of six keeps the value at 999999 or less, so the sum
// cannot overflow.
int ParseCount(const std::string& text, std::int32_t& value) {
    if (text.empty() || text.size() > 6) {
        return 0;
    }
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10 + (c - '0');
    }
    return 1;
}

// A castling right that the pieces on the board cannot have is dropped.
bool RightHolds(const FenPosition& fen, int king, int rook, rules::Side side) {
    return fen.Board[king] == side * rules::King && fen.Board[rook] == side * rules::Rook;
}

// A right is expressed through touch counts: a king or rook with a count above 0 can no longer
// castle. Counts are only raised here, never cleared, so they must be 0 beforehand.
void SetSideCastling(const FenPosition& fen, rules::Side side, bool kingSide, bool queenSide) {
    const int king = side == rules::White ? 25 : 95;
    kingSide = kingSide && RightHolds(fen, king, king + 3, side);
    queenSide = queenSide && RightHolds(fen, king, king - 4, side);
    if (!kingSide) {
        rules::TouchCount[king + 3] = 1;
    }
    if (!queenSide) {
        rules::TouchCount[king - 4] = 1;
    }
    // The king is marked only when both rights are gone; marking it for one would take the other
    // away too.
    if (!kingSide && !queenSide) {
        rules::TouchCount[king] = 1;
        const rules::PieceCode k = static_cast<rules::PieceCode>(side * rules::King);
        // A king without rights on the g or c file of its first rank is taken to have castled.
        if (fen.Board[king + 2] == k || fen.Board[king - 2] == k) {
            rules::HasCastledOf(side) = 1;
        }
    }
}

// Works from rules::Board and rules::SideToMove, so both must be set first.
void SetMaterial() {
    int balance = 0;
    int nonPawn = 0;
    for (int s = 21; s <= 98; ++s) {
        const rules::PieceCode p = rules::Board[s];
        if (p == 0 || p == rules::OffBoard) {
            continue;
        }
        const int type = p > 0 ? p : -p;
        balance += p > 0 ? rules::MaterialValue[type] : -rules::MaterialValue[type];
        if (type != rules::Pawn) {
            nonPawn += rules::MaterialValue[type];
        }
        if (p == rules::King) {
            rules::WhiteKingSquare = static_cast<rules::Square>(s);
        } else if (p == -rules::King) {
            rules::BlackKingSquare = static_cast<rules::Square>(s);
        }
    }
    // The sum counts White as positive; the factor turns it to the view of the side to move. The
    // non-pawn total adds both sides together.
    rules::MaterialBalance[0] = static_cast<std::int16_t>(balance * rules::SideToMove);
    rules::NonPawnMaterial[0] = static_cast<std::int16_t>(nonPawn);
}

// Reads the live state rather than a FenPosition, so a right disappears once its king or rook is
// touched or gone.
std::string CastlingText() {
    std::string text;
    const char* letters = "KQkq";
    for (int i = 0; i < 4; ++i) {
        const rules::Side side = i < 2 ? rules::White : rules::Black;
        const int king = side == rules::White ? 25 : 95;
        const int rook = i % 2 == 0 ? king + 3 : king - 4;
        if (rules::Board[king] == side * rules::King && rules::TouchCount[king] == 0 &&
            rules::Board[rook] == side * rules::Rook && rules::TouchCount[rook] == 0) {
            text += letters[i];
        }
    }
    return text.empty() ? "-" : text;
}

}  // namespace

int ParseFen(const std::vector<std::string>& fields, FenPosition& fen, std::string& error) {
    if (fields.size() < 4 || fields.size() > 6) {
        error = "bad FEN: expected 4 to 6 fields, got " + std::to_string(fields.size());
        return 0;
    }
    // The order matters: the en-passant check below needs the board from here and the side to
    // move.
    if (ParsePlacement(fields[0], fen, error) == 0 || CheckMaterial(fen, error) == 0) {
        return 0;
    }
    if (fields[1] != "w" && fields[1] != "b") {
        error = "bad FEN: side to move '" + fields[1] + "'";
        return 0;
    }
    fen.SideToMove = fields[1] == "w" ? rules::White : rules::Black;
    if (ParseCastling(fields[2], fen, error) == 0 || ParseEpSquare(fields[3], fen, error) == 0) {
        return 0;
    }
    // The defaults for a FEN of four or five fields.
    fen.HalfMoves = 0;
    fen.FullMove = 1;
    if (fields.size() > 4 && ParseCount(fields[4], fen.HalfMoves) == 0) {
        error = "bad FEN: half-move clock '" + fields[4] + "'";
        return 0;
    }
    if (fields.size() > 5 && ParseCount(fields[5], fen.FullMove) == 0) {
        error = "bad FEN: move number '" + fields[5] + "'";
        return 0;
    }
    // A move number of 0 is accepted and read as 1.
    if (fen.FullMove < 1) {
        fen.FullMove = 1;
    }
    return 1;
}

void SetFenPosition(const FenPosition& fen) {
    std::memcpy(rules::Board, fen.Board, sizeof rules::Board);
    rules::SideToMove = fen.SideToMove;
    rules::RootSide = fen.SideToMove;
    SetSideCastling(fen, rules::White, fen.Castling[0], fen.Castling[1]);
    SetSideCastling(fen, rules::Black, fen.Castling[2], fen.Castling[3]);
    rules::EpTarget[0] = fen.EpSquare;
    // The count stays below 50, the last entry of the position history.
    rules::ReversibleCount = static_cast<std::uint8_t>(fen.HalfMoves < 49 ? fen.HalfMoves : 49);
    rules::ReversibleHistory[0] = rules::ReversibleCount;
    std::memset(rules::PositionHistory, 0, sizeof rules::PositionHistory);
    // Comes after the board and the side to move, which it reads.
    SetMaterial();
    // The book's lines start from the initial position, not from this one.
    book::OutOfBook = true;
    // ParseCount lets through up to 999999, which would not fit in 16 bits.
    StartMoveNumber = static_cast<std::int16_t>(fen.FullMove < 10000 ? fen.FullMove : 9999);
    StartSide = fen.SideToMove;
}

std::string BoardRow(int rank) {
    std::string row;
    for (int file = 1; file <= 8; ++file) {
        row += LetterOfPiece(rules::Board[10 * (rank + 1) + file]);
    }
    return row;
}

std::string CurrentFen() {
    std::string fen;
    for (int rank = 8; rank >= 1; --rank) {
        int empty = 0;
        for (const char c : BoardRow(rank)) {
            if (c == '.') {
                ++empty;
                continue;
            }
            // A run of empty squares is written as one digit, before the next piece or at the end
            // of the rank.
            if (empty > 0) {
                fen += static_cast<char>('0' + empty);
                empty = 0;
            }
            fen += c;
        }
        if (empty > 0) {
            fen += static_cast<char>('0' + empty);
        }
        fen += rank > 1 ? "/" : "";
    }
    fen += rules::SideToMove == rules::White ? " w " : " b ";
    fen += CastlingText();
    const rules::Square ep = rules::EpTarget[rules::Ply];
    fen += ' ';
    fen += ep != 0 ? rules::SquareName(ep, true) : std::string("-");
    // Counts half-moves from a White turn, so a Black start adds one. From Black's move 10, one
    // half-move gives 10 + 2 / 2 = 11; from White's move 10 it gives 10 + 1 / 2 = 10.
    const int played = rules::HistoryIndex + (StartSide == rules::Black ? 1 : 0);
    fen += ' ';
    fen += std::to_string(rules::ReversibleCount);
    fen += ' ';
    fen += std::to_string(StartMoveNumber + played / 2);
    return fen;
}

}  // namespace uci
