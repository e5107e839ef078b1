#include "rules/move_entry.h"

#include <iterator>

#include "rules/make_move.h"
#include "rules/movegen.h"
#include "rules/notation.h"

namespace rules {

namespace {

// The first generated entry joining squares a and b, in either direction, or -1.
int FindEntry(Square a, Square b) {
    for (int i = ListStart[Ply]; i < ListStart[Ply + 1]; ++i) {
        const Move& m = MoveStack[i];
        if ((m.From == a && m.To == b) || (m.From == b && m.To == a)) {
            return i;
        }
    }
    return -1;
}

// The four promotions of a pawn's move stand in this order in the generated list.
inline constexpr PieceCode PromotionOrder[] = {Queen, Knight, Bishop, Rook};

// How far the fifth character moves on among the promotions: the German letter, or in English
// also the English one; any other gives the queen.
int PromotionStep(const std::string& text) {
    if (text.size() < 5) {
        return 0;
    }
    for (int step = 1; step < static_cast<int>(std::size(PromotionOrder)); ++step) {
        const PieceCode type = PromotionOrder[step];
        if (text[4] == GermanLetters[type] || text[4] == PieceLetters[type]) {
            return step;
        }
    }
    return 0;
}

bool MoverInCheck() {
    if (SideToMove == Black) {
        return IsAttacked(WhiteKingSquare, Black) == 1;
    }
    return IsAttacked(BlackKingSquare, White) == 1;
}

}  // namespace

int MakeMoveText(const std::string& text) {
    RootSide = SideToMove;
    // A full GameRecord has ended the game; nothing more can be recorded.
    if (text.size() < 4 || HistoryIndex >= GameRecordSize) {
        return -1;
    }
    const Square a = ParseSquare(text.substr(0, 2));
    const Square b = ParseSquare(text.substr(2, 2));
    GenerateMoves(1);
    int chosen = FindEntry(a, b);
    if (chosen < 0) {
        return -1;
    }
    if (MoveStack[chosen].Promotion != 0) {
        chosen += PromotionStep(text);
    }
    CollapseRoot();
    MakeMove(chosen);
    if (MoverInCheck()) {
        UnmakeMove(chosen);
        return -1;
    }
    return chosen;
}

void AppendGameMoveText(const Move& move) {
    if (GameMoveText.size() <= 250) {
        GameMoveText += SquareName(move.From, false) + SquareName(move.To, false);
    }
}

Square ParseSquare(const std::string& text) {
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'H' || text[1] < '1' || text[1] > '8') {
        return 0;
    }
    return static_cast<Square>(10 * (text[1] - '0' + 1) + (text[0] - 'A' + 1));
}

std::string UpperCaseText(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

std::string LowerCaseText(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace rules
