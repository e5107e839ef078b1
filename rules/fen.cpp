/*
 * Turns FEN text into a checked FenPosition, installs that position in the global game state, and
 * writes the live state back out as FEN. Parsing fills only the caller's FenPosition, so a refused
 * text leaves the game as it was. SetFenPosition then copies the result over; it raises touch
 * counts but never clears them, so it needs a freshly reset game. Squares are numbered ten to a
 * rank, a1 being 21 and h8 98, with an OffBoard border that stops line walks.
 */
#include "rules/fen.h"

#include <cstring>

#include "rules/make_move.h"
#include "rules/notation.h"
#include "rules/piece_sets.h"

namespace rules {

std::int16_t StartMoveNumber = 1;
Side StartSide = White;
std::string StartFen;
std::int32_t StartHalfMoves;

namespace {

inline constexpr char FenLetters[] = " PRBNQK";  // by piece type, upper case for white

// Gives the type for an upper case letter, its negative for a lower case one, and 0 for anything
// else, which callers test as "no piece".
PieceCode PieceOfLetter(char c) {
    for (int type = Pawn; type <= King; ++type) {
        if (c == FenLetters[type]) {
            return static_cast<PieceCode>(type);
        }
        if (c == FenLetters[type] - 'A' + 'a') {
            return static_cast<PieceCode>(-type);
        }
    }
    return 0;
}

char LetterOfPiece(PieceCode p) {
    if (p == 0) {
        return '.';
    }
    const char upper = FenLetters[p > 0 ? p : -p];
    return p > 0 ? upper : static_cast<char>(upper - 'A' + 'a');
}

// The variable file is the next file to fill, and 9 means the rank is full: "4P3" takes it through
// 1, 5, 6 and 9. On rank 2 that pawn lands on 10 * 3 + 5 = 35, which is e2.
FenFault ParsePlacement(const std::string& text, FenPosition& fen) {
    for (int s = 0; s < 120; ++s) {
        const int file = s % 10;
        fen.Board[s] = s < 21 || s > 98 || file == 0 || file == 9 ? OffBoard : 0;
    }
    int rank = 8;
    int file = 1;
    for (const char c : text) {
        if (c == '/') {
            // A slash may only follow a full rank, and none may follow rank 1.
            if (file != 9 || rank == 1) {
                return FenFault::Placement;
            }
            --rank;
            file = 1;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
        } else if (PieceOfLetter(c) != 0 && file <= 8) {
            fen.Board[10 * (rank + 1) + file] = PieceOfLetter(c);
            ++file;
        } else {
            return FenFault::Placement;
        }
        // A digit can overshoot the rank: "54" would bring file to 1 + 5 + 4 = 10.
        if (file > 9) {
            return FenFault::Placement;
        }
    }
    // Too few ranks, or a last rank left short, end here; so does an empty text, with rank still
    // 8.
    return rank == 1 && file == 9 ? FenFault::FenOk : FenFault::Placement;
}

// One king each, no pawn on the first or last rank, no more pieces than a game can have.
FenFault CheckMaterial(const FenPosition& fen) {
    int count[2][7] = {};
    for (int s = 21; s <= 98; ++s) {
        const PieceCode p = fen.Board[s];
        if (p == 0 || p == OffBoard) {
            continue;
        }
        if ((p == Pawn || p == -Pawn) && (s <= 28 || s >= 91)) {
            return FenFault::PawnOnEdgeRank;
        }
        ++count[p > 0 ? 0 : 1][p > 0 ? p : -p];
    }
    for (int side = 0; side < 2; ++side) {
        const int* n = count[side];
        if (n[King] != 1) {
            return FenFault::KingCount;
        }
        auto extra = [](int have, int start) { return have > start ? have - start : 0; };
        // Pieces beyond the starting number must be promoted pawns, so they cannot outnumber the
        // missing ones. Three queens make 2 promoted: allowed with 6 pawns, refused with 7.
        const int promoted =
            extra(n[Queen], 1) + extra(n[Rook], 2) + extra(n[Bishop], 2) + extra(n[Knight], 2);
        if (n[Pawn] > 8 || promoted > 8 - n[Pawn]) {
            return FenFault::TooManyPieces;
        }
    }
    return FenFault::FenOk;
}

// The pieces of the side not to move that attack the king of the side to move.
struct Checkers {
    int Count = 0;
    int Pawns = 0;
    int Knights = 0;
    int Bishops = 0;
    int Diagonals = 0;  // bishops and queens that check along a diagonal
};

// Looks outward from the king: along each line to the first piece, then at the knight jumps and
// the pawn squares. It needs CheckMaterial to have passed, as the king search has no other end
// than finding him.
Checkers CheckersOf(const FenPosition& fen) {
    const int mover = fen.SideToMove;
    const int other = -mover;
    int king = 0;  // the one king CheckMaterial found
    while (fen.Board[king] != mover * King) {
        ++king;
    }
    Checkers c;
    for (int d = 0; d < 8; ++d) {
        const bool diagonal = d < 4;
        int s = king + DirectionOffsets[d];
        // OffBoard is not 0, so the border ends the walk without a bounds test.
        while (fen.Board[s] == 0) {
            s += DirectionOffsets[d];
        }
        const int p = fen.Board[s];
        if (p == other * Queen || p == other * (diagonal ? Bishop : Rook)) {
            ++c.Count;
            c.Diagonals += diagonal ? 1 : 0;
            c.Bishops += p == other * Bishop ? 1 : 0;
        }
    }
    for (int d = 8; d < 16; ++d) {
        c.Knights += fen.Board[king + DirectionOffsets[d]] == other * Knight ? 1 : 0;
    }
    // The other side's pawns check from the squares diagonally ahead of the king.
    for (const int offset : {9 * mover, 11 * mover}) {
        c.Pawns += fen.Board[king + offset] == other * Pawn ? 1 : 0;
    }
    c.Count += c.Knights + c.Pawns;
    return c;
}

// A move checks with the piece moved and at most once more with a bishop, rook or queen whose
// line it opened. A bishop that leaves a diagonal through the king cannot reach another one, and
// a checking pawn has opened no line but the file it took from.
bool CheckNoMoveGives(const FenPosition& fen) {
    const Checkers c = CheckersOf(fen);
    // None or one checker can always arise, three or more never; only a pair needs a closer look.
    if (c.Count != 2) {
        return c.Count > 2;
    }
    // Refused pairs are two from pawns and knights, two bishops, or a pawn with a diagonal
    // checker. A pawn with a rook passes, since the pawn may have opened the file by taking.
    return c.Pawns + c.Knights == 2 || c.Bishops == 2 || (c.Pawns == 1 && c.Diagonals == 1);
}

// Letters may come in any order but not twice: "qK" sets entries 3 and 0.
FenFault ParseCastling(const std::string& text, FenPosition& fen) {
    std::memset(fen.Castling, 0, sizeof fen.Castling);
    if (text == "-") {
        return FenFault::FenOk;
    }
    for (const char c : text) {
        // strchr also finds the terminating zero of "KQkq", so a zero character needs its own test
        // or it would index past the four rights.
        const char* at = std::strchr("KQkq", c);
        if (c == 0 || at == nullptr || fen.Castling[at - "KQkq"]) {
            return FenFault::CastlingField;
        }
        fen.Castling[at - "KQkq"] = true;
    }
    return FenFault::FenOk;
}

// The square passed over by the double step just made, with the pawn that made it beyond it.
FenFault ParseEpSquare(const std::string& text, FenPosition& fen) {
    fen.EpSquare = 0;
    if (text == "-") {
        return FenFault::FenOk;
    }
    // With White to move the double step was Black's, so the square passed over is on rank 6;
    // otherwise it is on rank 3.
    const char rankDigit = fen.SideToMove == White ? '6' : '3';
    if (text.size() != 2 || text[0] < 'a' || text[0] > 'h' || text[1] != rankDigit) {
        return FenFault::EpSquare;
    }
    // For "e6" this is 10 * 7 + 5 = 75. With White to move, the black pawn must then stand on 65
    // and its origin, 85, must be empty like 75 itself.
    const int s = 10 * (text[1] - '0' + 1) + (text[0] - 'a' + 1);
    const int ahead = fen.SideToMove == White ? -10 : 10;
    if (fen.Board[s] != 0 || fen.Board[s - ahead] != 0 ||
        fen.Board[s + ahead] != -fen.SideToMove * Pawn) {
        return FenFault::EpSquare;
    }
    fen.EpSquare = static_cast<Square>(s);
    return FenFault::FenOk;
}

// Returns 1 when read, 0 when refused. The limit of six digits keeps the value within 999999, so
// the sum cannot overflow; a sign is refused as a non-digit.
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
bool RightHolds(const FenPosition& fen, int king, int rook, Side side) {
    return fen.Board[king] == side * King && fen.Board[rook] == side * Rook;
}

// The game state holds no castling flags: a right is lost by a nonzero TouchCount on the rook's
// home square, and on the king's too when both are gone. CastlingText reads the rights back the
// same way.
void SetSideCastling(const FenPosition& fen, Side side, bool kingSide, bool queenSide) {
    const int king = KingHome(side);
    kingSide = kingSide && RightHolds(fen, king, king + KingSideRookStep, side);
    queenSide = queenSide && RightHolds(fen, king, king + QueenSideRookStep, side);
    if (!kingSide) {
        TouchCount[king + KingSideRookStep] = 1;
    }
    if (!queenSide) {
        TouchCount[king + QueenSideRookStep] = 1;
    }
    if (!kingSide && !queenSide) {
        TouchCount[king] = 1;
        const PieceCode k = static_cast<PieceCode>(side * King);
        // A king one castling step from home, with no rights left, is taken to have castled.
        if (fen.Board[king + CastlingKingStep] == k || fen.Board[king - CastlingKingStep] == k) {
            HasCastledOf(side) = 1;
        }
    }
}

// Reads the live Board and SideToMove, so both must be set first. The balance is from the mover's
// view: a white rook up counts as negative with Black to move.
void SetMaterial() {
    int balance = 0;
    int nonPawn = 0;
    for (int s = 21; s <= 98; ++s) {
        const PieceCode p = Board[s];
        if (p == 0 || p == OffBoard) {
            continue;
        }
        const int type = p > 0 ? p : -p;
        balance += p > 0 ? MaterialValue[type] : -MaterialValue[type];
        if (type != Pawn) {
            nonPawn += MaterialValue[type];
        }
        if (p == King) {
            WhiteKingSquare = static_cast<Square>(s);
        } else if (p == -King) {
            BlackKingSquare = static_cast<Square>(s);
        }
    }
    MaterialBalance[0] = static_cast<std::int16_t>(balance * SideToMove);
    NonPawnMaterial[0] = static_cast<std::int16_t>(nonPawn);
}

std::string CastlingText() {
    std::string text;
    const char* letters = "KQkq";
    for (int i = 0; i < 4; ++i) {
        const Side side = i < 2 ? White : Black;
        const int king = KingHome(side);
        const int rook = king + (i % 2 == 0 ? KingSideRookStep : QueenSideRookStep);
        if (Board[king] == side * King && TouchCount[king] == 0 && Board[rook] == side * Rook &&
            TouchCount[rook] == 0) {
            text += letters[i];
        }
    }
    return text.empty() ? "-" : text;
}

}  // namespace

// The order matters: the check test needs a board with one king a side and the side to move, and
// the en passant test needs both as well. The last two fields may be absent and then count as 0
// and 1.
FenFault ParseFen(const std::vector<std::string>& fields, FenPosition& fen) {
    if (fields.size() < 4 || fields.size() > 6) {
        return FenFault::FieldCount;
    }
    FenFault fault = ParsePlacement(fields[0], fen);
    if (fault == FenFault::FenOk) {
        fault = CheckMaterial(fen);
    }
    if (fault != FenFault::FenOk) {
        return fault;
    }
    if (fields[1] != "w" && fields[1] != "b") {
        return FenFault::SideField;
    }
    fen.SideToMove = fields[1] == "w" ? White : Black;
    if (CheckNoMoveGives(fen)) {
        return FenFault::ImpossibleCheck;
    }
    fault = ParseCastling(fields[2], fen);
    if (fault == FenFault::FenOk) {
        fault = ParseEpSquare(fields[3], fen);
    }
    if (fault != FenFault::FenOk) {
        return fault;
    }
    fen.HalfMoves = 0;
    fen.FullMove = 1;
    if (fields.size() > 4 && ParseCount(fields[4], fen.HalfMoves) == 0) {
        return FenFault::HalfMoveClock;
    }
    if (fields.size() > 5 && ParseCount(fields[5], fen.FullMove) == 0) {
        return FenFault::MoveNumber;
    }
    // A move number of 0 is accepted and read as 1.
    if (fen.FullMove < 1) {
        fen.FullMove = 1;
    }
    return FenFault::FenOk;
}

FenFault ParseFenText(const std::string& text, FenPosition& fen) {
    const FenFault fault = ParseFen(SplitWords(text), fen);
    if (fault != FenFault::FenOk) {
        return fault;
    }
    // ParseFen does not compare the rights with the board, so the strict reading does it here.
    for (int i = 0; i < 4; ++i) {
        const Side side = i < 2 ? White : Black;
        const int king = KingHome(side);
        const int rook = king + (i % 2 == 0 ? KingSideRookStep : QueenSideRookStep);
        if (fen.Castling[i] && !RightHolds(fen, king, rook, side)) {
            return FenFault::CastlingRights;
        }
    }
    return FenFault::FenOk;
}

void SetFenPosition(const FenPosition& fen) {
    std::memcpy(Board, fen.Board, sizeof Board);
    IndexPieces();
    SideToMove = fen.SideToMove;
    RootSide = fen.SideToMove;
    SetSideCastling(fen, White, fen.Castling[0], fen.Castling[1]);
    SetSideCastling(fen, Black, fen.Castling[2], fen.Castling[3]);
    EpTarget[0] = fen.EpSquare;
    // The count stays below 50, the last entry of the position history.
    ReversibleCount = static_cast<std::uint8_t>(fen.HalfMoves < 49 ? fen.HalfMoves : 49);
    ReversibleHistory[0] = ReversibleCount;
    // The uncapped count is kept apart, so that HalfMoveClock can still report a value above 49.
    StartHalfMoves = fen.HalfMoves;
    std::memset(PositionHistory, 0, sizeof PositionHistory);
    SetMaterial();
    // The cap keeps the number within its 16 bits, as ParseCount lets through up to 999999.
    StartMoveNumber = static_cast<std::int16_t>(fen.FullMove < 10000 ? fen.FullMove : 9999);
    StartSide = fen.SideToMove;
    // This comes last because CurrentFen reads the state set above. The stored text therefore
    // lacks any castling right that was dropped, and may differ from the one given.
    StartFen = CurrentFen();
}

bool OpponentInCheck() {
    if (SideToMove == White) {
        return IsAttacked(BlackKingSquare, White) == 1;
    }
    return IsAttacked(WhiteKingSquare, Black) == 1;
}

std::string BoardRow(int rank) {
    std::string row;
    for (int file = 1; file <= 8; ++file) {
        row += LetterOfPiece(Board[10 * (rank + 1) + file]);
    }
    return row;
}

// Walks back to the latest half-move whose entry is 0: at HistoryIndex 12 with a 0 at 9 the clock
// is 3. With none found, the start position's count runs on, so 60 and 5 half-moves give 65.
std::int32_t HalfMoveClock() {
    for (int k = HistoryIndex; k > 0; --k) {
        if (ReversibleHistory[k] == 0) {
            return HistoryIndex - k;
        }
    }
    return StartHalfMoves + HistoryIndex;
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
    fen += SideToMove == White ? " w " : " b ";
    fen += CastlingText();
    const Square ep = EpTarget[Ply];
    fen += ' ';
    fen += ep != 0 ? SquareName(ep, true) : std::string("-");
    // A game begun by Black counts one half-move extra, so the number rises after Black's move:
    // from move 5, one half-move gives 5 + 2 / 2 = 6.
    const int played = HistoryIndex + (StartSide == Black ? 1 : 0);
    fen += ' ';
    fen += std::to_string(HalfMoveClock());
    fen += ' ';
    fen += std::to_string(StartMoveNumber + played / 2);
    return fen;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added blank closes the last word; runs of white space yield no empty words.
    for (const char c : text + " ") {
        if (c != ' ' && (c < '\t' || c > '\r')) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

}  // namespace rules
