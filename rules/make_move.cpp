#include "rules/make_move.h"

#include <cassert>

#include "rules/piece_sets.h"

namespace rules {

namespace {

// The piece sets before and after the move differ in these squares, so the same toggles make
// and unmake it; mover is the piece that stood on From.
void ToggleMove(const Move& move, Side side, PieceCode mover) {
    TogglePiece(mover, move.From);
    TogglePiece(move.Promotion != 0 ? static_cast<PieceCode>(side * move.Promotion) : mover,
                move.To);
    if (move.EpSquare != 0 && move.Captured != 0) {
        TogglePiece(static_cast<PieceCode>(-side * Pawn), move.EpSquare);
    } else if (move.Captured != 0) {
        TogglePiece(static_cast<PieceCode>(-side * move.Captured), move.To);
    }
    if (move.Castling == KingSideCastling) {
        TogglePiece(static_cast<PieceCode>(side * Rook), move.To + 1);
        TogglePiece(static_cast<PieceCode>(side * Rook), move.To - 1);
    } else if (move.Castling == QueenSideCastling) {
        TogglePiece(static_cast<PieceCode>(side * Rook), move.To - 2);
        TogglePiece(static_cast<PieceCode>(side * Rook), move.To + 1);
    }
}

}  // namespace

void MakeMove(int m) {
    const Move& move = MoveStack[m];
    const Side side = SideToMove;
    ToggleMove(move, side, Board[move.From]);
    ++HistoryIndex;
    if (move.Captured != 0 || Board[move.From] == side * Pawn || move.Promotion != 0) {
        ReversibleCount = 0;
    } else {
        ++ReversibleCount;
    }
    ReversibleHistory[HistoryIndex] = ReversibleCount;
    ++Ply;
    ArrivalSquare[Ply] = move.To;
    const bool enPassant = move.EpSquare != 0 && move.Captured != 0;
    DepartureSquare[Ply] = enPassant || move.Castling != 0 ? 0 : move.From;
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
    ToggleMove(move, side,
               move.Promotion != 0 ? static_cast<PieceCode>(side * Pawn) : Board[move.To]);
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

// The step from one square towards another along a rank, file or diagonal, or 0; indexed by
// the difference + 77, which alone decides except that a step of 1 needs the same rank.
struct LineSteps {
    std::int8_t Step[155];
};

constexpr LineSteps MakeLineSteps() {
    LineSteps steps{};
    for (int k = 1; k <= 7; ++k) {
        for (const int step : {1, 9, 10, 11}) {
            steps.Step[77 + k * step] = static_cast<std::int8_t>(step);
            steps.Step[77 - k * step] = static_cast<std::int8_t>(-step);
        }
    }
    return steps;
}

constexpr LineSteps Lines = MakeLineSteps();

inline int LineStep(int from, int to) {
    const int step = Lines.Step[to - from + 77];
    if ((step == 1 || step == -1) && from / 10 != to / 10) {
        return 0;
    }
    return step;
}

// The first piece seen from s in the direction of t is a rook, bishop or queen of side by that
// moves along that line.
inline bool SliderOnLine(int s, int t, Side by) {
    const int step = LineStep(s, t);
    if (step == 0) {
        return false;
    }
    int q = s + step;
    while (Board[q] == 0) {
        q += step;
    }
    const PieceCode p = Board[q];
    const bool diagonal = step == 9 || step == -9 || step == 11 || step == -11;
    return p == by * Queen || p == by * (diagonal ? Bishop : Rook);
}

// The piece of side by on t attacks s, as a pawn, a knight or along an open line.
inline bool AttacksFrom(int t, int s, Side by) {
    const int type = Board[t] * by;
    switch (type) {
        case Pawn:
            return s == t + 9 * by || s == t + 11 * by;
        case Knight: {
            const int d = s - t;
            return d == 19 || d == 21 || d == 12 || d == -8 || d == -19 || d == -21 || d == -12 ||
                   d == 8;
        }
        case Bishop:
        case Rook:
        case Queen:
            return SliderOnLine(s, t, by);
        case King: {
            const int d = s > t ? s - t : t - s;
            return d == 1 || d == 9 || d == 10 || d == 11;
        }
        default:
            return false;
    }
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

bool SideInCheck(Side side) {
    return IsAttacked(side == White ? WhiteKingSquare : BlackKingSquare,
                      static_cast<Side>(-side)) == 1;
}

bool IsLegal(int m) {
    const Side mover = SideToMove;
    MakeMove(m);
    const bool legal = !SideInCheck(mover);
    UnmakeMove(m);
    return legal;
}

std::int16_t AttackedAfterLastMove(Square s, Side by) {
    const int from = DepartureSquare[Ply];
    const int to = ArrivalSquare[Ply];
    if (from == 0 || s == to) {
        return IsAttacked(s, by);
    }
    return AttacksFrom(to, s, by) || SliderOnLine(s, from, by) ? 1 : 0;
}

}  // namespace rules
