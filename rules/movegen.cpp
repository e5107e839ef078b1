#include "rules/movegen.h"

#include <bit>
#include <cstdint>

#include "rules/board_rows.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/move_append.h"

namespace rules {

namespace {

// Every move; captures, promotions and castling (the quiescence list); quiet moves and castling.
enum class ListKind { All, Noisy, Quiet };

// The list is written through a local pointer and MoveCount set once at the end: the entries'
// 16-bit stores would otherwise make the compiler reload MoveCount, SideToMove and the Board
// after each one. The side to move S and the kind of list K are fixed per list.
template <Side S>
inline bool HoldsOpposingPiece(PieceCode p) {
    return S == White ? p < 0 : p > 0 && p != OffBoard;
}

// A capture of the piece target on to; nothing is added for a king there.
template <Side S>
inline Move* AddCapture(Move* next, int from, int to, PieceCode target) {
    const int victim = -target * S;
    if (victim == King) {
        return next;
    }
    return Append(next, from, to, victim);
}

Move* AddPromotions(Move* next, int from, int to) {
    const PieceCode target = Board[to];
    const int victim = target < 0 ? -target : target;
    if (victim == King) {
        return next;
    }
    for (const PieceCode type : {Queen, Knight, Bishop, Rook}) {
        next = Append(next, from, to, victim);
        (next - 1)->Promotion = type;
    }
    return next;
}

// A pawn's capture (or capturing promotion) onto square to, if a piece of the other side is
// there.
template <Side S>
inline Move* AddPawnCapture(Move* next, int from, int to, bool promotes) {
    const PieceCode target = Board[to];
    if (!HoldsOpposingPiece<S>(target)) {
        return next;
    }
    return promotes ? AddPromotions(next, from, to) : AddCapture<S>(next, from, to, target);
}

template <Side S, ListKind K>
inline Move* GeneratePawn(Move* next, int s) {
    constexpr int ahead = S == White ? 10 : -10;
    const bool promotes = S == White ? s >= 81 : s <= 38;
    const bool onStartRank = S == White ? s <= 38 : s >= 81;
    if (Board[s + ahead] == 0) {
        if (promotes) {
            if (K != ListKind::Quiet) {
                next = AddPromotions(next, s, s + ahead);
            }
        } else if (K != ListKind::Noisy) {
            next = Append(next, s, s + ahead, 0);
            if (onStartRank && Board[s + 2 * ahead] == 0) {
                next = Append(next, s, s + 2 * ahead, 0);
                (next - 1)->EpSquare = static_cast<std::int16_t>(s + ahead);
            }
        }
    }
    if (K == ListKind::Quiet) {
        return next;
    }
    next = AddPawnCapture<S>(next, s, s + (S == White ? 11 : -11), promotes);
    return AddPawnCapture<S>(next, s, s + (S == White ? 9 : -9), promotes);
}

template <Side S, ListKind K, bool Slides, int Offset>
inline Move* Ray(Move* next, int s) {
    for (int to = s + Offset;; to += Offset) {
        const PieceCode target = Board[to];
        if (target != 0) {
            if (K == ListKind::Quiet) {
                return next;
            }
            return HoldsOpposingPiece<S>(target) ? AddCapture<S>(next, s, to, target) : next;
        }
        if (K != ListKind::Noisy) {
            next = Append(next, s, to, 0);
        }
        if (!Slides) {
            return next;
        }
    }
}

// The directions in the order of DirectionOffsets, as PieceDirections gives them per type.
template <Side S, ListKind K, bool Slides, int... Offsets>
inline Move* Rays(Move* next, int s) {
    ((next = Ray<S, K, Slides, Offsets>(next, s)), ...);
    return next;
}

template <Side S, ListKind K>
inline Move* GeneratePiece(Move* next, int s, int type) {
    switch (type) {
        case Pawn:
            return GeneratePawn<S, K>(next, s);
        case Rook:
            return Rays<S, K, true, -1, 10, 1, -10>(next, s);
        case Bishop:
            return Rays<S, K, true, -9, -11, 9, 11>(next, s);
        case Knight:
            return Rays<S, K, false, 19, 21, 12, -8, -19, -21, -12, 8>(next, s);
        case Queen:
            return Rays<S, K, true, -9, -11, 9, 11, -1, 10, 1, -10>(next, s);
        default:
            return Rays<S, K, false, -9, -11, 9, 11, -1, 10, 1, -10>(next, s);
    }
}

inline bool NoneAttacked(int a, int b, int c, Side by) {
    return IsAttacked(static_cast<Square>(a), by) == 0 &&
           IsAttacked(static_cast<Square>(b), by) == 0 &&
           IsAttacked(static_cast<Square>(c), by) == 0;
}

inline Move* AddCastling(Move* next, int king, int to, int type) {
    next = Append(next, king, to, 0);
    (next - 1)->Castling = static_cast<std::int16_t>(type);
    return next;
}

template <Side S>
Move* GenerateCastling(Move* next) {
    constexpr int king = KingHome(S);
    const Square kingSquare = S == White ? WhiteKingSquare : BlackKingSquare;
    if (kingSquare != king || TouchCount[king] != 0) {
        return next;
    }
    constexpr int kingSideRook = king + KingSideRookStep;
    constexpr int queenSideRook = king + QueenSideRookStep;
    if (Board[kingSideRook] == S * Rook && TouchCount[kingSideRook] == 0 && Board[king + 1] == 0 &&
        Board[king + 2] == 0 && NoneAttacked(king, king + 1, king + 2, -S)) {
        next = AddCastling(next, king, king + CastlingKingStep, KingSideCastling);
    }
    if (Board[queenSideRook] == S * Rook && TouchCount[queenSideRook] == 0 &&
        Board[king - 1] == 0 && Board[king - 2] == 0 && Board[king - 3] == 0 &&
        NoneAttacked(king, king - 1, king - 2, -S)) {
        next = AddCastling(next, king, king - CastlingKingStep, QueenSideCastling);
    }
    return next;
}

// The list at Ply; a quiet list goes after the one there already, which it extends.
template <Side S, ListKind K>
void GenerateList() {
    Move* next = &MoveStack[ListStart[K == ListKind::Quiet ? Ply + 1 : Ply]];
    for (int rowStart = 21; rowStart <= 91; rowStart += 10) {
        unsigned files = OwnFiles(rowStart, S);
        while (files != 0) {
            const int s = rowStart + std::countr_zero(files);
            files &= files - 1;
            next = GeneratePiece<S, K>(next, s, Board[s] * S);
        }
    }
    if (K != ListKind::Quiet) {
        next = AppendEnPassant<S>(next);
    }
    next = GenerateCastling<S>(next);
    MoveCount = static_cast<std::int16_t>(next - MoveStack);
    ListStart[Ply + 1] = MoveCount;
}

}  // namespace

void GenerateMoves(std::int16_t depth) {
    const bool full = depth > 0;
    if (SideToMove == White) {
        full ? GenerateList<White, ListKind::All>() : GenerateList<White, ListKind::Noisy>();
    } else {
        full ? GenerateList<Black, ListKind::All>() : GenerateList<Black, ListKind::Noisy>();
    }
}

void GenerateQuiets() {
    if (SideToMove == White) {
        GenerateList<White, ListKind::Quiet>();
    } else {
        GenerateList<Black, ListKind::Quiet>();
    }
}

}  // namespace rules
