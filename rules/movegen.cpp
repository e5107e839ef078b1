#include "rules/movegen.h"

#include <bit>
#include <cstdint>

#include "rules/board_rows.h"
#include "rules/fatal.h"
#include "rules/game_state.h"
#include "rules/make_move.h"

namespace rules {

namespace {

inline constexpr char StackOverflowText[] =
    " FEHLER: Zugstapel \x9A"
    "berlauf";

inline void AdvanceMoveCount() {
    if (MoveCount < MoveStackSize) {
        ++MoveCount;
        return;
    }
    FatalStop(StackOverflowText);
}

inline void WriteEntry(int from, int to, int captured) {
    Move& entry = MoveStack[MoveCount];
    entry.From = static_cast<std::int16_t>(from);
    entry.To = static_cast<std::int16_t>(to);
    entry.Captured = static_cast<std::int16_t>(captured);
    entry.Promotion = 0;
    entry.Castling = NoCastling;
    entry.EpSquare = 0;
    entry.Score = 0;
    AdvanceMoveCount();
}

inline void AddQuietMove(int from, int to) {
    WriteEntry(from, to, 0);
}

// Returns 0 when nothing was added (a king on the target square).
inline int AddCapture(int from, int to) {
    const int victim = -Board[to] * SideToMove;
    if (victim == King) {
        return 0;
    }
    WriteEntry(from, to, victim);
    return 1;
}

inline void AddEnPassant(int from, int to, int victim) {
    WriteEntry(from, to, Pawn);
    MoveStack[MoveCount - 1].EpSquare = static_cast<std::int16_t>(victim);
}

void AddPromotions(int from, int to) {
    for (const PieceCode type : {Queen, Knight, Bishop, Rook}) {
        if (Board[to] == 0) {
            AddQuietMove(from, to);
        } else if (AddCapture(from, to) == 0) {
            return;
        }
        MoveStack[MoveCount - 1].Promotion = type;
    }
}

inline void AddDoubleStep(int from, int to, int passed) {
    AddQuietMove(from, to);
    MoveStack[MoveCount - 1].EpSquare = static_cast<std::int16_t>(passed);
}

// A pawn's capture (or capturing promotion) onto square to.
inline void AddPawnCapture(int from, int to, bool promotes) {
    if (promotes) {
        AddPromotions(from, to);
    } else {
        AddCapture(from, to);
    }
}

void GenerateWhitePawn(int s, bool full) {
    const bool promotes = s >= 81;
    if (Board[s + 10] == 0) {
        if (promotes) {
            AddPromotions(s, s + 10);
        } else if (full) {
            AddQuietMove(s, s + 10);
            if (s <= 38 && Board[s + 20] == 0) {
                AddDoubleStep(s, s + 20, s + 10);
            }
        }
    }
    if (Board[s + 11] < 0) {
        AddPawnCapture(s, s + 11, promotes);
    }
    if (Board[s + 9] < 0) {
        AddPawnCapture(s, s + 9, promotes);
    }
}

inline bool HoldsWhitePiece(int s) {
    return Board[s] > 0 && Board[s] != OffBoard;
}

void GenerateBlackPawn(int s, bool full) {
    const bool promotes = s <= 38;
    if (Board[s - 10] == 0) {
        if (promotes) {
            AddPromotions(s, s - 10);
        } else if (full) {
            AddQuietMove(s, s - 10);
            if (s >= 81 && Board[s - 20] == 0) {
                AddDoubleStep(s, s - 20, s - 10);
            }
        }
    }
    if (HoldsWhitePiece(s - 11)) {
        AddPawnCapture(s, s - 11, promotes);
    }
    if (HoldsWhitePiece(s - 9)) {
        AddPawnCapture(s, s - 9, promotes);
    }
}

void GeneratePiece(int s, int type, bool full) {
    const DirectionRange range = PieceDirections[type];
    for (int d = range.First; d <= range.Last; ++d) {
        const int offset = DirectionOffsets[d];
        for (int to = s + offset;; to += offset) {
            const PieceCode target = Board[to];
            if (target == 0) {
                if (full) {
                    AddQuietMove(s, to);
                }
                if (!range.Slides) {
                    break;
                }
                continue;
            }
            if (target != OffBoard && target * SideToMove < 0) {
                AddCapture(s, to);
            }
            break;
        }
    }
}

void GenerateEnPassant() {
    const int e = EpTarget[Ply];
    if (e == 0) {
        return;
    }
    if (SideToMove == White) {
        if (Board[e - 9] == Pawn) {
            AddEnPassant(e - 9, e, e - 10);
        }
        if (Board[e - 11] == Pawn) {
            AddEnPassant(e - 11, e, e - 10);
        }
    } else {
        if (Board[e + 9] == -Pawn) {
            AddEnPassant(e + 9, e, e + 10);
        }
        if (Board[e + 11] == -Pawn) {
            AddEnPassant(e + 11, e, e + 10);
        }
    }
}

inline bool NoneAttacked(int a, int b, int c, Side by) {
    return IsAttacked(static_cast<Square>(a), by) == 0 &&
           IsAttacked(static_cast<Square>(b), by) == 0 &&
           IsAttacked(static_cast<Square>(c), by) == 0;
}

inline void AddCastling(int king, int to, int type) {
    AddQuietMove(king, to);
    MoveStack[MoveCount - 1].Castling = static_cast<std::int16_t>(type);
}

// king is the king's start square (25 or 95); the rooks stand at king + 3 and king - 4.
void GenerateCastling(int king) {
    const Side side = SideToMove;
    const Square kingSquare = side == White ? WhiteKingSquare : BlackKingSquare;
    if (kingSquare != king || TouchCount[king] != 0) {
        return;
    }
    if (Board[king + 3] == side * Rook && TouchCount[king + 3] == 0 && Board[king + 1] == 0 &&
        Board[king + 2] == 0 && NoneAttacked(king, king + 1, king + 2, -side)) {
        AddCastling(king, king + 2, KingSideCastling);
    }
    if (Board[king - 4] == side * Rook && TouchCount[king - 4] == 0 && Board[king - 1] == 0 &&
        Board[king - 2] == 0 && Board[king - 3] == 0 &&
        NoneAttacked(king, king - 1, king - 2, -side)) {
        AddCastling(king, king - 2, QueenSideCastling);
    }
}

}  // namespace

void GenerateMoves(std::int16_t depth) {
    const bool full = depth > 0;
    MoveCount = ListStart[Ply];
    const Side side = SideToMove;
    for (int rowStart = 21; rowStart <= 91; rowStart += 10) {
        unsigned files = OwnFiles(rowStart, side);
        while (files != 0) {
            const int s = rowStart + std::countr_zero(files);
            files &= files - 1;
            const int own = Board[s] * side;
            if (own != Pawn) {
                GeneratePiece(s, own, full);
            } else if (side == White) {
                GenerateWhitePawn(s, full);
            } else {
                GenerateBlackPawn(s, full);
            }
        }
    }
    GenerateEnPassant();
    GenerateCastling(side == White ? 25 : 95);
    ListStart[Ply + 1] = MoveCount;
}

}  // namespace rules
