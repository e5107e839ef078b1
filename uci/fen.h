// FEN: reading a position into the game state, and writing the current one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/game_state.h"

namespace uci {

struct FenPosition {
    rules::PieceCode Board[120];  // with the OffBoard border
    rules::Side SideToMove;
    bool Castling[4];        // K, Q, k, q
    rules::Square EpSquare;  // 0 for "-"
    std::int32_t HalfMoves;
    std::int32_t FullMove;
};

// The four to six fields of a FEN; 1 read, 0 with error naming the fault.
int ParseFen(const std::vector<std::string>& fields, FenPosition& fen, std::string& error);
// After NewGame: the position as the game state, with what a FEN cannot hold inferred.
void SetFenPosition(const FenPosition& fen);
std::string CurrentFen();
std::string BoardRow(int rank);  // rank 8..1 as eight FEN letters, '.' for an empty square

}  // namespace uci
