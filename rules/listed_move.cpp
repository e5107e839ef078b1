/*
 * Decides whether a move given by its squares and promotion fits the current position, and builds
 * the full Move without generating a list. ListedMove checks the range and picks the side, Listed
 * rejects wrong pieces and targets and fills the common fields, and PawnMove, Reaches or MayCastle
 * settle the rest by kind of piece. Attacks are tested only for castling, so an accepted move may
 * still leave the mover's own king attacked.
 */
#include "rules/listed_move.h"

#include "rules/make_move.h"

namespace rules {

namespace {

constexpr int FirstSquare = 21;
constexpr int LastSquare = 98;

// Tests each of its Offsets in turn; Slides walks on over empty squares, as the generator's
// rays do, and the squares off the board stop a walk.
template <bool Slides, int... Offsets>
inline bool Reaches(int from, int to) {
    const int delta = to - from;
    const auto along = [&](int offset) {
        if (!Slides) {
            return delta == offset;
        }
        // Rejects offsets that cannot lead to the target before any walking. For a rook from a1 to
        // a4 delta is 30: offset 10 fits, and so does 1 by arithmetic, but that walk runs along
        // the rank and stops at the border square 29 at the latest, so it fails.
        if (delta % offset != 0 || delta / offset <= 0) {
            return false;
        }
        // The target is tested before its contents, so the walk may end on an occupied square,
        // which is a capture.
        int s = from + offset;
        while (s != to && Board[s] == 0) {
            s += offset;
        }
        return s == to;
    };
    return (along(Offsets) || ...);
}

inline bool IsPromotionType(int type) {
    return type == Queen || type == Knight || type == Bishop || type == Rook;
}

inline bool NoneAttacked(int a, int b, int c, Side by) {
    return IsAttacked(static_cast<Square>(a), by) == 0 &&
           IsAttacked(static_cast<Square>(b), by) == 0 &&
           IsAttacked(static_cast<Square>(c), by) == 0;
}

// The generator's castling tests for the king's move from its home to.
template <Side S>
bool MayCastle(int to, Move& move) {
    constexpr int king = KingHome(S);
    const Square kingSquare = S == White ? WhiteKingSquare : BlackKingSquare;
    // TouchCount also counts moves onto a square, so another piece that has arrived there later
    // does not restore the right.
    if (kingSquare != king || TouchCount[king] != 0) {
        return false;
    }
    if (to == king + CastlingKingStep) {
        constexpr int rook = king + KingSideRookStep;
        if (Board[rook] != S * Rook || TouchCount[rook] != 0 || Board[king + 1] != 0 ||
            Board[king + 2] != 0 || !NoneAttacked(king, king + 1, king + 2, -S)) {
            return false;
        }
        move.Castling = KingSideCastling;
        return true;
    }
    constexpr int rook = king + QueenSideRookStep;
    // The rook passes king - 3, so that square must be empty, but it may be attacked: only the
    // king's own three squares are tested.
    if (to != king - CastlingKingStep || Board[rook] != S * Rook || TouchCount[rook] != 0 ||
        Board[king - 1] != 0 || Board[king - 2] != 0 || Board[king - 3] != 0 ||
        !NoneAttacked(king, king - 1, king - 2, -S)) {
        return false;
    }
    move.Castling = QueenSideCastling;
    return true;
}

template <Side S>
bool PawnMove(int from, int to, int promotion, Move& move) {
    constexpr int ahead = S == White ? 10 : -10;
    const bool promotes = S == White ? from >= 81 : from <= 38;
    const bool onStartRank = S == White ? from <= 38 : from >= 81;
    // A promotion type is required from the last rank but one and forbidden elsewhere, so a move
    // to the last rank without one is refused.
    const bool promotionFits = promotes ? IsPromotionType(promotion) : promotion == 0;
    if (!promotionFits) {
        return false;
    }
    move.Promotion = static_cast<std::int16_t>(promotion);
    if (to == from + ahead) {
        return Board[to] == 0;
    }
    if (to == from + 2 * ahead) {
        move.EpSquare = static_cast<std::int16_t>(from + ahead);
        return !promotes && onStartRank && Board[from + ahead] == 0 && Board[to] == 0;
    }
    if (to != from + 11 * S && to != from + 9 * S) {
        return false;
    }
    if (move.Captured != 0) {
        return true;
    }
    // Onto an empty square only en passant, which never promotes.
    if (to != EpTarget[Ply] || promotes) {
        return false;
    }
    // The pawn taken stands beside the start square, not on the target: White from e5 (65) to d6
    // (74) takes on 74 - 10 = 64, d5. An EpTarget of 0 matches no target, as those start at 21.
    move.Captured = Pawn;
    move.EpSquare = static_cast<std::int16_t>(to - 10 * S);
    return true;
}

template <Side S>
bool Listed(int from, int to, int promotion, Move& move) {
    const int type = Board[from] * S;
    const PieceCode target = Board[to];
    // Multiplying by S makes the mover's own pieces positive. The border needs its own test
    // because its 100 times -1 would look like an enemy piece when Black moves.
    if (type <= 0 || type > King || target == OffBoard || target * S > 0 || target * S == -King) {
        return false;
    }
    // The sign turns an enemy piece into its type: White taking a knight (-4) gets 4, and an empty
    // square gives 0.
    move = Move{static_cast<std::int16_t>(from),
                static_cast<std::int16_t>(to),
                static_cast<std::int16_t>(-target * S),
                0,
                NoCastling,
                0,
                0};
    if (type == Pawn) {
        return PawnMove<S>(from, to, promotion, move);
    }
    if (promotion != 0) {
        return false;
    }
    switch (type) {
        case Rook:
            return Reaches<true, -1, 10, 1, -10>(from, to);
        case Bishop:
            return Reaches<true, -9, -11, 9, 11>(from, to);
        case Knight:
            return Reaches<false, 19, 21, 12, -8, -19, -21, -12, 8>(from, to);
        case Queen:
            return Reaches<true, -9, -11, 9, 11, -1, 10, 1, -10>(from, to);
        default:
            // Castling moves two squares, which no single king step matches, so it is tried only
            // after the steps fail.
            return Reaches<false, -9, -11, 9, 11, -1, 10, 1, -10>(from, to) ||
                   (target == 0 && from == KingHome(S) && MayCastle<S>(to, move));
    }
}

}  // namespace

int ListedMove(int from, int to, int promotion, Move& move) {
    if (from < FirstSquare || from > LastSquare || to < FirstSquare || to > LastSquare) {
        return 0;
    }
    // Built in a local, because a helper may have filled some fields before it refuses; the
    // caller's move stays unchanged when 0 is returned.
    Move listed;
    const bool found = SideToMove == White ? Listed<White>(from, to, promotion, listed)
                                           : Listed<Black>(from, to, promotion, listed);
    if (!found) {
        return 0;
    }
    move = listed;
    return 1;
}

}  // namespace rules
