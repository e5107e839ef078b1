// Test positions: pieces placed on an empty board as a fresh game position at ply 0.
#pragma once

#include <cstring>
#include <initializer_list>
#include <utility>

#include "rules/game_state.h"

namespace rules_test {

// "e4" to 55.
constexpr rules::Square Sq(const char* name) {
    return static_cast<rules::Square>(10 * (name[1] - '1' + 2) + (name[0] - 'a' + 1));
}

// One-letter piece codes for the position tables; a black piece is the negative.
namespace pieces {
inline constexpr rules::PieceCode K = rules::King, Q = rules::Queen, R = rules::Rook,
                                  B = rules::Bishop, N = rules::Knight, P = rules::Pawn;
}  // namespace pieces

struct Placed {
    const char* Square;
    rules::PieceCode Piece;
};

// NewGame, then only the given pieces (both kings among them) and side to move.
inline void SetUpPieces(std::initializer_list<Placed> pieces, rules::Side side) {
    rules::NewGame();
    for (int s = 21; s <= 98; ++s) {
        if (rules::Board[s] != rules::OffBoard) {
            rules::Board[s] = 0;
        }
    }
    int balance = 0;
    int nonPawn = 0;
    for (const Placed& p : pieces) {
        const rules::Square s = Sq(p.Square);
        rules::Board[s] = p.Piece;
        const int type = p.Piece > 0 ? p.Piece : -p.Piece;
        balance += p.Piece > 0 ? rules::MaterialValue[type] : -rules::MaterialValue[type];
        if (type != rules::Pawn) {
            nonPawn += rules::MaterialValue[type];
        }
        if (p.Piece == rules::King) {
            rules::WhiteKingSquare = s;
        } else if (p.Piece == -rules::King) {
            rules::BlackKingSquare = s;
        }
    }
    rules::SideToMove = side;
    rules::RootSide = side;
    rules::MaterialBalance[0] = static_cast<std::int16_t>(balance * side);
    rules::NonPawnMaterial[0] = static_cast<std::int16_t>(nonPawn);
}

}  // namespace rules_test
