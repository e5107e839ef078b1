#include "rules/make_move.h"

#include <cassert>

#include "rules/piece_sets.h"

namespace rules {

namespace {

// The piece sets before and after the move differ in these squares, so the same toggles make
// and unmake it; mover is the piece that stood on From.
inline void ToggleMove(const Move& move, Side side, PieceCode mover) {
    if (move.Promotion != 0) {
        TogglePiece(mover, move.From);
        TogglePiece(static_cast<PieceCode>(side * move.Promotion), move.To);
    } else {
        PieceSet(mover) ^= SquareBits.Bit[move.From] | SquareBits.Bit[move.To];
    }
    if (move.Captured != 0) {
        const bool enPassant = move.EpSquare != 0;
        TogglePiece(static_cast<PieceCode>(-side * move.Captured),
                    enPassant ? move.EpSquare : move.To);
    } else if (move.Castling == KingSideCastling) {
        PieceSet(static_cast<PieceCode>(side * Rook)) ^=
            SquareBits.Bit[move.To + 1] | SquareBits.Bit[move.To - 1];
    } else if (move.Castling == QueenSideCastling) {
        PieceSet(static_cast<PieceCode>(side * Rook)) ^=
            SquareBits.Bit[move.To - 2] | SquareBits.Bit[move.To + 1];
    }
}

// Every Board write goes through the one array, so the move and the counters are read into
// locals first: the compiler cannot keep them in registers across 16-bit Board stores.
inline void PlaceCastlingRook(const Move& move, PieceCode rook, PieceCode away) {
    if (move.Castling == KingSideCastling) {
        Board[move.To + 1] = away;
        Board[move.To - 1] = rook;
    } else {
        Board[move.To - 2] = away;
        Board[move.To + 1] = rook;
    }
}

}  // namespace

void MakeMove(int m) {
    const Move move = MoveStack[m];
    const Side side = SideToMove;
    const PieceCode mover = Board[move.From];
    const int ply = Ply + 1;
    const int history = HistoryIndex + 1;
    ToggleMove(move, side, mover);
    const bool reset = move.Captured != 0 || mover == side * Pawn || move.Promotion != 0;
    const auto reversible = static_cast<std::uint8_t>(reset ? 0 : ReversibleCount + 1);
    int balance = -MaterialBalance[ply - 1];
    int nonPawn = NonPawnMaterial[ply - 1];
    std::int16_t epTarget = 0;
    if (move.EpSquare != 0) {
        if (Board[move.EpSquare] == 0) {
            epTarget = move.EpSquare;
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
    Board[move.From] = 0;
    if (move.Promotion != 0) {
        Board[move.To] = static_cast<PieceCode>(side * move.Promotion);
        balance -= MaterialValue[move.Promotion] - 100;
        nonPawn += MaterialValue[move.Promotion];
    } else {
        Board[move.To] = mover;
        if (move.Castling != NoCastling) {
            PlaceCastlingRook(move, static_cast<PieceCode>(side * Rook), 0);
            HasCastledOf(side) = 1;
        }
    }
    if (mover == King) {
        WhiteKingSquare = move.To;
    } else if (mover == -King) {
        BlackKingSquare = move.To;
    }
    ++TouchCount[move.From];
    ++TouchCount[move.To];
    HistoryIndex = static_cast<std::int16_t>(history);
    ReversibleCount = reversible;
    ReversibleHistory[history] = reversible;
    Ply = static_cast<std::int16_t>(ply);
    ArrivalSquare[ply] = move.To;
    const bool enPassant = move.EpSquare != 0 && move.Captured != 0;
    DepartureSquare[ply] = enPassant || move.Castling != 0 ? 0 : move.From;
    EpTarget[ply] = epTarget;
    MaterialBalance[ply] = static_cast<std::int16_t>(balance);
    NonPawnMaterial[ply] = static_cast<std::int16_t>(nonPawn);
    SideToMove = static_cast<Side>(-side);
    assert(BoardIsOk());
}

void UnmakeMove(int m) {
    const Move move = MoveStack[m];
    const int history = HistoryIndex - 1;
    const Side side = static_cast<Side>(-SideToMove);
    const PieceCode mover =
        move.Promotion != 0 ? static_cast<PieceCode>(side * Pawn) : Board[move.To];
    ToggleMove(move, side, mover);
    Board[move.From] = mover;
    if (move.Captured == 0) {
        Board[move.To] = 0;
        if (move.Castling != NoCastling) {
            PlaceCastlingRook(move, 0, static_cast<PieceCode>(side * Rook));
            HasCastledOf(side) = 0;
        }
    } else if (move.EpSquare != 0) {
        Board[move.To] = 0;
        Board[move.EpSquare] = static_cast<PieceCode>(-side);
    } else {
        Board[move.To] = static_cast<PieceCode>(-side * move.Captured);
    }
    if (mover == King) {
        WhiteKingSquare = move.From;
    } else if (mover == -King) {
        BlackKingSquare = move.From;
    }
    --TouchCount[move.From];
    --TouchCount[move.To];
    // Entry 0 holds the count of the position the game started from (0 after NewGame).
    ReversibleCount = ReversibleHistory[history];
    HistoryIndex = static_cast<std::int16_t>(history);
    SideToMove = side;
    --Ply;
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

// The king of side by stands next to s; two squares on the board are neighbours exactly when
// they differ by 1, 9, 10 or 11, as the border column keeps the files apart.
inline bool KingNextTo(int s, Side by) {
    const int k = by == White ? WhiteKingSquare : BlackKingSquare;
    const int d = s > k ? s - k : k - s;
    return d == 1 || d == 9 || d == 10 || d == 11;
}

// The first piece seen from s along one line is a queen, or a bishop on a diagonal and a rook on
// an orthogonal, of side by.
template <int Offset, bool Diagonal>
inline bool SliderAttacks(int s, Side by) {
    int t = s + Offset;
    while (Board[t] == 0) {
        t += Offset;
    }
    const PieceCode p = Board[t];
    return p == by * Queen || p == by * (Diagonal ? Bishop : Rook);
}

// Side by has a piece that moves along diagonals (or else orthogonals): from the piece sets.
inline bool HasSlider(Side by, bool diagonal) {
    return (PieceSet(static_cast<PieceCode>(by * Queen)) |
            PieceSet(static_cast<PieceCode>(by * (diagonal ? Bishop : Rook)))) != 0;
}

// The step from one square towards another along a rank, file or diagonal, or 0; indexed by
// the difference + 77, which alone decides except that a step of 1 needs the same rank.
struct LineSteps {
    std::int8_t Step[155];
    std::int8_t Slider[155];  // the type besides the queen that moves along that step
    std::int8_t Row[120];     // s div 10
};

constexpr LineSteps MakeLineSteps() {
    LineSteps steps{};
    for (int k = 1; k <= 7; ++k) {
        for (const int step : {1, 9, 10, 11}) {
            const std::int8_t slider = step == 9 || step == 11 ? Bishop : Rook;
            steps.Step[77 + k * step] = static_cast<std::int8_t>(step);
            steps.Step[77 - k * step] = static_cast<std::int8_t>(-step);
            steps.Slider[77 + k * step] = slider;
            steps.Slider[77 - k * step] = slider;
        }
    }
    for (int s = 0; s < 120; ++s) {
        steps.Row[s] = static_cast<std::int8_t>(s / 10);
    }
    return steps;
}

constexpr LineSteps Lines = MakeLineSteps();

// The first piece seen from s in the direction of t is a rook, bishop or queen of side by that
// moves along that line.
inline bool SliderOnLine(int s, int t, Side by) {
    const int line = t - s + 77;
    const int step = Lines.Step[line];
    if (step == 0 || ((step == 1 || step == -1) && Lines.Row[s] != Lines.Row[t])) {
        return false;
    }
    int q = s + step;
    while (Board[q] == 0) {
        q += step;
    }
    const PieceCode p = Board[q];
    return p == by * Queen || p == by * Lines.Slider[line];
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

// A pawn of side by stands diagonally behind s.
inline bool PawnAttacks(Square s, Side by) {
    if (by == White) {
        return Board[s - 9] == Pawn || Board[s - 11] == Pawn;
    }
    return Board[s + 9] == -Pawn || Board[s + 11] == -Pawn;
}

}  // namespace

std::int16_t IsAttacked(Square s, Side by) {
    if (PawnAttacks(s, by)) {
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

std::int16_t IsAttackedIndexed(Square s, Side by) {
    if (PawnAttacks(s, by)) {
        return 1;
    }
    const PieceCode knight = static_cast<PieceCode>(Knight * by);
    if (PieceSet(knight) != 0 && KnightAttacks<19, 21, 12, -8, -19, -21, -12, 8>(s, knight)) {
        return 1;
    }
    if (KingNextTo(s, by)) {
        return 1;
    }
    if (HasSlider(by, true) && (SliderAttacks<-9, true>(s, by) || SliderAttacks<-11, true>(s, by) ||
                                SliderAttacks<9, true>(s, by) || SliderAttacks<11, true>(s, by))) {
        return 1;
    }
    const bool line = HasSlider(by, false) &&
                      (SliderAttacks<-1, false>(s, by) || SliderAttacks<10, false>(s, by) ||
                       SliderAttacks<1, false>(s, by) || SliderAttacks<-10, false>(s, by));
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
        return IsAttackedIndexed(s, by);
    }
    return AttacksFrom(to, s, by) || SliderOnLine(s, from, by) ? 1 : 0;
}

}  // namespace rules
