#include "rules/san.h"

#include <cstring>

#include "rules/fen.h"
#include "rules/game_snapshot.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "rules/notation.h"

namespace rules {

namespace {

inline constexpr char SanLetters[] = " PRBNQK";  // by piece type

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

int TypeOfLetter(char c) {
    const char* at = std::strchr("RBNQK", c);
    return c != 0 && at != nullptr ? static_cast<int>(at - "RBNQK") + Rook : 0;
}

// A move text stripped of the signs other programs add: check, mate, annotation, "e.p.".
std::string Stripped(const std::string& text) {
    std::string s = text;
    for (const char* tail : {"e.p.", "ep."}) {
        const std::size_t n = std::strlen(tail);
        if (s.size() > n && s.compare(s.size() - n, n, tail) == 0) {
            s.erase(s.size() - n);
        }
    }
    while (!s.empty() && std::strchr("+#!?", s.back()) != nullptr) {
        s.pop_back();
    }
    return s;
}

int CastlingOfText(const std::string& s) {
    if (s == "O-O" || s == "0-0") {
        return KingSideCastling;
    }
    return s == "O-O-O" || s == "0-0-0" ? QueenSideCastling : NoCastling;
}

struct MovePattern {
    int Type = Pawn;    // piece type that moves; 0 any, when the From square is given
    int FromFile = 0;   // 1..8, 0 any
    int FromRank = 0;   // 1..8, 0 any
    Square To = 0;      // target square
    int Promotion = 0;  // type, 0 none given
};

// Reads [piece][file][rank][x|-]square[=][promotion]; 0 when the text is no such move.
int ReadPattern(const std::string& s, MovePattern& p) {
    std::size_t end = s.size();
    if (end >= 1 && TypeOfLetter(static_cast<char>(s[end - 1] & ~0x20)) >= Rook &&
        TypeOfLetter(static_cast<char>(s[end - 1] & ~0x20)) <= Queen && end >= 3 &&
        (s[end - 2] == '=' || (s[end - 2] >= '1' && s[end - 2] <= '8'))) {
        p.Promotion = TypeOfLetter(static_cast<char>(s[end - 1] & ~0x20));
        end -= s[end - 2] == '=' ? 2 : 1;
    }
    if (end < 2 || s[end - 2] < 'a' || s[end - 2] > 'h' || s[end - 1] < '1' || s[end - 1] > '8') {
        return 0;
    }
    p.To = static_cast<Square>(10 * (s[end - 1] - '0' + 1) + (s[end - 2] - 'a' + 1));
    std::size_t at = 0;
    if (at < end - 2 && TypeOfLetter(s[at]) != 0) {
        p.Type = TypeOfLetter(s[at++]);
    }
    if (at < end - 2 && s[at] >= 'a' && s[at] <= 'h') {
        p.FromFile = s[at++] - 'a' + 1;
    }
    if (at < end - 2 && s[at] >= '1' && s[at] <= '8') {
        p.FromRank = s[at++] - '0';
    }
    if (at < end - 2 && (s[at] == 'x' || s[at] == '-' || s[at] == ':')) {
        ++at;
    }
    if (at != end - 2) {
        return 0;
    }
    if (at == 2 && p.FromFile != 0 && p.FromRank != 0) {
        p.Type = 0;
    }
    return 1;
}

bool Matches(const Move& m, const MovePattern& p) {
    const int promotion = p.Promotion != 0 ? p.Promotion : Queen;
    return m.To == p.To && (p.Type == 0 || PieceType(m.From) == p.Type) &&
           (p.FromFile == 0 || m.From % 10 == p.FromFile) &&
           (p.FromRank == 0 || m.From / 10 - 1 == p.FromRank) &&
           (m.Promotion == 0 ? p.Promotion == 0 : m.Promotion == promotion);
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
    const std::string s = Stripped(text);
    const int castling = CastlingOfText(s);
    MovePattern pattern;
    if (castling == NoCastling && ReadPattern(s, pattern) == 0) {
        return 0;
    }
    int found = 0;
    for (const Move& m : LegalMoves()) {
        if (castling != NoCastling ? m.Castling == castling : Matches(m, pattern)) {
            move = m;
            ++found;
        }
    }
    return found == 1 ? 1 : 0;
}

std::string MoveEntryText(const Move& move) {
    std::string text = SquareName(move.From, false) + SquareName(move.To, false);
    if (move.Promotion != 0 && move.Promotion != Queen) {
        text += PieceLetters[move.Promotion];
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
