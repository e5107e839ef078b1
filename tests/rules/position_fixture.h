// Test positions: pieces placed on an empty board as a fresh game position at ply 0.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"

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

// The list generated last at the current ply.
inline std::vector<rules::Move> ListedMoves() {
    return {rules::MoveStack + rules::ListStart[rules::Ply],
            rules::MoveStack + rules::ListStart[rules::Ply + 1]};
}

// Generates the list at the current ply and makes the move from-to; fails the test if absent.
inline void Play(const char* from, const char* to) {
    rules::GenerateMoves(1);
    for (int i = rules::ListStart[rules::Ply]; i < rules::ListStart[rules::Ply + 1]; ++i) {
        if (rules::MoveStack[i].From == Sq(from) && rules::MoveStack[i].To == Sq(to)) {
            rules::MakeMove(i);
            return;
        }
    }
    ADD_FAILURE() << "no move " << from << to;
}

}  // namespace rules_test
