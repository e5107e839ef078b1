#include "rules/san.h"

#include <cstring>

#include "rules/fen.h"
#include "rules/game_snapshot.h"
#include "rules/make_move.h"
#include "rules/move_entry.h"
#include "rules/movegen.h"
#include "rules/notation.h"

namespace rules {

namespace {

inline constexpr char SanLetters[] = " PRBNQK";  // by piece type
inline constexpr char CaseBit = 0x20;            // a lower-case letter has it, its capital not

// The MoveStack index of the legal move at Ply, generated afresh, or -1.
int LegalIndex(const Move& move) {
    GenerateMoves(1);
    for (int i = ListStart[Ply]; i < ListStart[Ply + 1]; ++i) {
        if (SameMove(MoveStack[i], move)) {
            return IsLegal(i) ? i : -1;
        }
    }
    return -1;
}

bool HasLegalMove() {
    GenerateMoves(1);
    for (int i = ListStart[Ply]; i < ListStart[Ply + 1]; ++i) {
        if (IsLegal(i)) {
            return true;
        }
    }
    return false;
}

// '+' or '#' for the move at MoveStack[i], which is legal; 0 when it gives no check.
char CheckSign(int i) {
    MakeMove(i);
    char sign = 0;
    if (SideInCheck(SideToMove)) {
        sign = HasLegalMove() ? '+' : '#';
    }
    UnmakeMove(i);
    return sign;
}

int PieceType(Square s) {
    return Board[s] > 0 ? Board[s] : -Board[s];
}

// The file, the rank or both of the From square, when another piece of the kind can go there.
std::string Disambiguation(const Move& move) {
    bool other = false;
    bool sameFile = false;
    bool sameRank = false;
    for (const Move& m : LegalMoves()) {
        if (m.To != move.To || m.From == move.From || Board[m.From] != Board[move.From]) {
            continue;
        }
        other = true;
        sameFile = sameFile || m.From % 10 == move.From % 10;
        sameRank = sameRank || m.From / 10 == move.From / 10;
    }
    const std::string from = SquareName(move.From, true);
    if (!other) {
        return {};
    }
    if (!sameFile) {
        return from.substr(0, 1);
    }
    return sameRank ? from : from.substr(1, 1);
}

// A piece letter as other programs write it, English or German: its type, 0 for none.
int TypeOfLetter(char c) {
    for (int type = Rook; type <= King; ++type) {
        if (c == SanLetters[type] || c == GermanLetters[type]) {
            return type;
        }
    }
    return 0;
}

bool EndsWith(const std::string& s, const char* tail) {
    const std::size_t n = std::strlen(tail);
    return s.size() > n && s.compare(s.size() - n, n, tail) == 0;
}

void StripSigns(std::string& s) {
    while (!s.empty() && std::strchr("+#!?", s.back()) != nullptr) {
        s.pop_back();
    }
}

// A move text stripped of the signs other programs add: check, mate, annotation, "e.p.", "ep".
std::string Stripped(const std::string& text) {
    std::string s = text;
    StripSigns(s);
    for (const char* tail : {"e.p.", "ep.", "ep"}) {
        if (EndsWith(s, tail)) {
            s.erase(s.size() - std::strlen(tail));
            break;
        }
    }
    StripSigns(s);
    return s;
}

int CastlingOfText(const std::string& s) {
    if (s == "O-O" || s == "0-0") {
        return KingSideCastling;
    }
    return s == "O-O-O" || s == "0-0-0" ? QueenSideCastling : NoCastling;
}

struct MovePattern {
    int Type = Pawn;       // piece type that moves; 0 any, when the From square is given
    int FromFile = 0;      // 1..8, 0 any
    int FromRank = 0;      // 1..8, 0 any
    bool Capture = false;  // marked with x or ':'
    Square To = 0;         // target square
    int Promotion = 0;     // type, 0 none given
};

bool IsFile(char c) {
    return c >= 'a' && c <= 'h';
}

bool IsRank(char c) {
    return c >= '1' && c <= '8';
}

// The promoted piece's letter at the end, in either case, after "=" or the target square.
int PromotionOfText(const std::string& s) {
    const std::size_t end = s.size();
    if (end < 3 || (s[end - 2] != '=' && !IsRank(s[end - 2]))) {
        return 0;
    }
    const int type = TypeOfLetter(static_cast<char>(s[end - 1] & ~CaseBit));
    return type >= Rook && type <= Queen ? type : 0;
}

// Reads [piece][file][rank][x|:|-]square[=][promotion]; 0 when the text is no such move.
int ReadPattern(const std::string& s, MovePattern& p) {
    p.Promotion = PromotionOfText(s);
    const std::size_t end = s.size() - (p.Promotion == 0 ? 0 : s[s.size() - 2] == '=' ? 2 : 1);
    if (end < 2 || !IsFile(s[end - 2]) || !IsRank(s[end - 1])) {
        return 0;
    }
    p.To = static_cast<Square>(10 * (s[end - 1] - '0' + 1) + (s[end - 2] - 'a' + 1));
    const std::size_t last = end - 2;
    std::size_t at = 0;
    const bool letter = at < last && TypeOfLetter(s[at]) != 0;
    if (letter) {
        p.Type = TypeOfLetter(s[at++]);
    }
    if (at < last && IsFile(s[at])) {
        p.FromFile = s[at++] - 'a' + 1;
    }
    if (at < last && IsRank(s[at])) {
        p.FromRank = s[at++] - '0';
    }
    if (at < last && (s[at] == 'x' || s[at] == ':' || s[at] == '-')) {
        p.Capture = s[at++] != '-';
    }
    if (at != last) {
        return 0;
    }
    // Long algebraic without a letter (g1-f3, e1g1) names the piece by its square.
    if (!letter && p.FromFile != 0 && p.FromRank != 0) {
        p.Type = 0;
    }
    return 1;
}

bool Matches(const Move& m, const MovePattern& p) {
    // The program's own notation gives a promotion the new piece's letter: De7-e8, Sg7xh8.
    const bool promoted =
        p.FromFile != 0 && p.FromRank != 0 && p.Promotion == 0 && m.Promotion == p.Type;
    const int promotion = p.Promotion != 0 ? p.Promotion : Queen;
    // A pawn's file alone is written only on a capture: bb5 is no pawn move, so Bb5 typed in
    // English is the bishop's.
    const bool fileOnly = p.Type == Pawn && p.FromFile != 0 && p.FromRank == 0;
    return m.To == p.To && (p.Type == 0 || PieceType(m.From) == p.Type || promoted) &&
           (!fileOnly || m.Captured != 0) && (p.FromFile == 0 || m.From % 10 == p.FromFile) &&
           (p.FromRank == 0 || m.From / 10 - 1 == p.FromRank) && (!p.Capture || m.Captured != 0) &&
           (m.Promotion == 0 ? p.Promotion == 0 : promoted || m.Promotion == promotion);
}

// Adds the legal moves the text names that are not in found yet.
void AddMatches(const std::string& text, std::vector<Move>& found) {
    const std::string s = Stripped(text);
    const int castling = CastlingOfText(s);
    MovePattern pattern;
    if (castling == NoCastling && ReadPattern(s, pattern) == 0) {
        return;
    }
    for (const Move& m : LegalMoves()) {
        const bool named = castling != NoCastling ? m.Castling == castling : Matches(m, pattern);
        bool known = false;
        for (const Move& f : found) {
            known = known || SameMove(f, m);
        }
        if (named && !known) {
            found.push_back(m);
        }
    }
}

int TheOneMove(const std::vector<Move>& found, Move& move) {
    if (found.size() != 1) {
        return 0;
    }
    move = found[0];
    return 1;
}

GameSnapshot Replayed;  // the game while GameSan walks it from its start

}  // namespace

std::vector<Move> LegalMoves() {
    std::vector<Move> moves;
    GenerateMoves(1);
    const int end = ListStart[Ply + 1];
    for (int i = ListStart[Ply]; i < end; ++i) {
        if (IsLegal(i)) {
            moves.push_back(MoveStack[i]);
        }
    }
    return moves;
}

std::string SanText(const Move& move) {
    std::string text;
    if (move.Castling != NoCastling) {
        text = move.Castling == KingSideCastling ? "O-O" : "O-O-O";
    } else if (PieceType(move.From) == Pawn) {
        if (move.Captured != 0) {
            text = SquareName(move.From, true).substr(0, 1) + "x";
        }
        text += SquareName(move.To, true);
        if (move.Promotion != 0) {
            text += std::string("=") + SanLetters[move.Promotion];
        }
    } else {
        text = SanLetters[PieceType(move.From)] + Disambiguation(move);
        text += move.Captured != 0 ? "x" : "";
        text += SquareName(move.To, true);
    }
    const int i = LegalIndex(move);
    const char sign = i >= 0 ? CheckSign(i) : 0;
    if (sign != 0) {
        text.push_back(sign);
    }
    return text;
}

int ParseSan(const std::string& text, Move& move) {
    std::vector<Move> found;
    AddMatches(text, found);
    return TheOneMove(found, move);
}

int ParseTypedMove(const std::string& text, Move& move) {
    std::vector<Move> found;
    AddMatches(UpperCaseText(text), found);  // O-O, 0-0-0
    const std::string s = LowerCaseText(text);
    AddMatches(s, found);  // e4, exd5, g1f3, and b or d as a file
    const char letter = s.empty() ? 0 : UpperCaseText(s.substr(0, 1))[0];
    if (TypeOfLetter(letter) != 0) {
        AddMatches(letter + s.substr(1), found);  // Nf3, Sf3, and B and D as pieces
    }
    if (letter == PieceLetters[Pawn]) {
        AddMatches(s.substr(1), found);  // the pawn's letter, as the program writes it
    }
    return TheOneMove(found, move);
}

std::string MoveEntryText(const Move& move) {
    std::string text = SquareName(move.From, false) + SquareName(move.To, false);
    if (move.Promotion != 0 && move.Promotion != Queen) {
        text += GermanLetters[move.Promotion];
    }
    return text;
}

int SetUpStartPosition() {
    const std::string fen = StartFen.empty() ? InitialFen : StartFen;
    FenPosition position;
    if (ParseFen(SplitWords(fen), position) != FenFault::FenOk) {
        return 0;
    }
    std::memset(TouchCount, 0, sizeof TouchCount);
    std::memset(HasCastled, 0, sizeof HasCastled);
    Ply = 0;
    HistoryIndex = 0;
    ListStart[0] = 0;
    SetFenPosition(position);
    StartFen = fen == InitialFen ? std::string() : fen;
    return 1;
}

int MakeLegalMove(const Move& move) {
    const int i = LegalIndex(move);
    if (i < 0) {
        return 0;
    }
    MakeMove(i);
    CollapseRoot();
    return 1;
}

std::vector<std::string> GameSan() {
    SaveGameState(Replayed);
    std::vector<std::string> moves;
    // A start that cannot be set up again gives no moves rather than moves from another position.
    const int replayed = SetUpStartPosition() == 1 ? Replayed.HistoryIndex : 0;
    for (int k = 1; k <= replayed; ++k) {
        const Move& move = Replayed.GameRecord[k];
        const std::string san = SanText(move);
        if (MakeLegalMove(move) == 0) {
            break;
        }
        moves.push_back(san);
    }
    RestoreGameState(Replayed);
    return moves;
}

}  // namespace rules
