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
    } else if (move.Castling == 1) {
        Board[move.To + 1] = 0;
        Board[move.To - 1] = static_cast<PieceCode>(side * Rook);
        HasCastledOf(side) = 1;
    } else if (move.Castling == 2) {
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
    if (move.Castling == 1) {
        Board[move.To + 1] = static_cast<PieceCode>(side * Rook);
        Board[move.To - 1] = 0;
        HasCastledOf(side) = 0;
    } else if (move.Castling == 2) {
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

std::int16_t IsAttacked(Square s, Side by) {
    if (by == White) {
        if (Board[s - 9] == Pawn || Board[s - 11] == Pawn) {
            return 1;
        }
    } else if (Board[s + 9] == -Pawn || Board[s + 11] == -Pawn) {
        return 1;
    }
    const PieceCode knight = static_cast<PieceCode>(Knight * by);
    for (int d = 8; d <= 15; ++d) {
        if (Board[s + DirectionOffsets[d]] == knight) {
            return 1;
        }
    }
    for (int d = 0; d <= 7; ++d) {
        const int offset = DirectionOffsets[d];
        int t = s + offset;
        while (Board[t] == 0) {
            t += offset;
        }
        const PieceCode piece = Board[t];
        const int type = piece * by;
        if (piece == OffBoard || type <= 0) {
            continue;
        }
        if (type == King) {
            if (t == s + offset) {
                return 1;
            }
            continue;
        }
        if (PieceDirections[type].First <= d && d <= PieceDirections[type].Last) {
            return 1;
        }
    }
    return 0;
}

}  // namespace rules
