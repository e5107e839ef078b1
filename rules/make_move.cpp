#include "rules/make_move.h"

#include <cassert>

namespace rules {

void MakeMove(int m) {
    const Move& move = MoveStack[m];
    const Side side = SideToMove;
    ++HistoryIndex;
    if (move.Captured != 0 || Board[move.From] == side * Pawn || move.Promotion != 0) {
        ReversibleCount = 0;
    } else {
        ++ReversibleCount;
    }
    ReversibleHistory[HistoryIndex] = ReversibleCount;
    ++Ply;
    ArrivalSquare[Ply] = move.To;
    EpTarget[Ply] = 0;
    int balance = -MaterialBalance[Ply - 1];
    int nonPawn = NonPawnMaterial[Ply - 1];
    ++TouchCount[move.From];
    ++TouchCount[move.To];
    if (move.EpSquare != 0) {
        if (Board[move.EpSquare] == 0) {
            EpTarget[Ply] = move.EpSquare;
        } else {
            Board[move.EpSquare] = 0;
            balance -= 100;
        }
    } else if (move.Captured != 0) {
        const int value = MaterialValue[move.Captured];
        balance -= value;
        if (move.Captured != Pawn) {
            nonPawn -= value;
        }
    }
    Board[move.To] = Board[move.From];
    Board[move.From] = 0;
    if (move.Promotion != 0) {
        Board[move.To] = static_cast<PieceCode>(side * move.Promotion);
        balance -= MaterialValue[move.Promotion] - 100;
        nonPawn += MaterialValue[move.Promotion];
    } else if (move.Castling == KingSideCastling) {
        Board[move.To + 1] = 0;
        Board[move.To - 1] = static_cast<PieceCode>(side * Rook);
        HasCastledOf(side) = 1;
    } else if (move.Castling == QueenSideCastling) {
        Board[move.To - 2] = 0;
        Board[move.To + 1] = static_cast<PieceCode>(side * Rook);
        HasCastledOf(side) = 1;
    }
    MaterialBalance[Ply] = static_cast<std::int16_t>(balance);
    NonPawnMaterial[Ply] = static_cast<std::int16_t>(nonPawn);
    if (Board[move.To] == King) {
        WhiteKingSquare = move.To;
    } else if (Board[move.To] == -King) {
        BlackKingSquare = move.To;
    }
    SideToMove = static_cast<Side>(-side);
    assert(BoardIsOk());
}

void UnmakeMove(int m) {
    const Move& move = MoveStack[m];
    --HistoryIndex;
    // Entry 0 holds the count of the position the game started from (0 after NewGame).
    ReversibleCount = ReversibleHistory[HistoryIndex];
    const Side side = static_cast<Side>(-SideToMove);
    SideToMove = side;
    --Ply;
    Board[move.From] = Board[move.To];
    Board[move.To] = 0;
    if (move.EpSquare != 0 && move.Captured == Pawn) {
        Board[move.EpSquare] = static_cast<PieceCode>(-side);
    } else if (move.Captured != 0) {
        Board[move.To] = static_cast<PieceCode>(-side * move.Captured);
    }
    --TouchCount[move.From];
    --TouchCount[move.To];
    if (move.Castling == KingSideCastling) {
        Board[move.To + 1] = static_cast<PieceCode>(side * Rook);
        Board[move.To - 1] = 0;
        HasCastledOf(side) = 0;
    } else if (move.Castling == QueenSideCastling) {
        Board[move.To - 2] = static_cast<PieceCode>(side * Rook);
        Board[move.To + 1] = 0;
        HasCastledOf(side) = 0;
    }
    if (move.Promotion != 0) {
        Board[move.From] = side;
    }
    if (Board[move.From] == King) {
        WhiteKingSquare = move.From;
    } else if (Board[move.From] == -King) {
        BlackKingSquare = move.From;
    }
    assert(BoardIsOk());
}

namespace {

// One line from s: the neighbouring square may hold the attacking king; further on only the
// first piece counts, a queen, or a bishop on a diagonal and a rook on an orthogonal.
template <int Offset, bool Diagonal>
inline bool LineAttacks(int s, Side by) {
    int t = s + Offset;
    PieceCode p = Board[t];
    if (p == by * King) {
        return true;
    }
    while (p == 0) {
        t += Offset;
        p = Board[t];
    }
    return p == by * Queen || p == by * (Diagonal ? Bishop : Rook);
}

template <int... Offsets>
inline bool KnightAttacks(int s, PieceCode knight) {
    return ((Board[s + Offsets] == knight) || ...);
}

}  // namespace

std::int16_t IsAttacked(Square s, Side by) {
    if (by == White) {
        if (Board[s - 9] == Pawn || Board[s - 11] == Pawn) {
            return 1;
        }
    } else if (Board[s + 9] == -Pawn || Board[s + 11] == -Pawn) {
        return 1;
    }
    const PieceCode knight = static_cast<PieceCode>(Knight * by);
    if (KnightAttacks<19, 21, 12, -8, -19, -21, -12, 8>(s, knight)) {
        return 1;
    }
    const bool line = LineAttacks<-9, true>(s, by) || LineAttacks<-11, true>(s, by) ||
                      LineAttacks<9, true>(s, by) || LineAttacks<11, true>(s, by) ||
                      LineAttacks<-1, false>(s, by) || LineAttacks<10, false>(s, by) ||
                      LineAttacks<1, false>(s, by) || LineAttacks<-10, false>(s, by);
    return line ? 1 : 0;
}

}  // namespace rules
