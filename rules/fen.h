// FEN: reading a position into the game state, and writing the current one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/game_state.h"

namespace rules {

inline constexpr char InitialFen[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The position a game started from; NewGame sets the initial position's.
extern std::int16_t StartMoveNumber;  // its full-move number
extern Side StartSide;                // its side to move
extern std::string StartFen;          // its FEN; empty for the initial position
extern std::int32_t StartHalfMoves;   // its half-moves since a capture or pawn move, uncapped

struct FenPosition {
    PieceCode Board[120];  // with the OffBoard border
    Side SideToMove;
    bool Castling[4];  // K, Q, k, q
    Square EpSquare;   // 0 for "-"
    std::int32_t HalfMoves;
    std::int32_t FullMove;
};

// Why a FEN was refused; FenOk when it was read.
enum class FenFault : std::int16_t {
    FenOk,
    FieldCount,
    Placement,
    KingCount,
    PawnOnEdgeRank,
    TooManyPieces,
    SideField,
    CastlingField,
    CastlingRights,
    EpSquare,
    HalfMoveClock,
    MoveNumber,
    OpponentInCheck,
    ImpossibleCheck,  // checking pieces that no last move can bring together
    Count,            // no fault: the number of the above, for the tables of their texts
};

// The four to six fields of a FEN. Castling rights the pieces cannot have are dropped later.
FenFault ParseFen(const std::vector<std::string>& fields, FenPosition& fen);
// A FEN as one text, read strictly: castling rights the pieces cannot have are refused.
FenFault ParseFenText(const std::string& text, FenPosition& fen);
// After NewGame: the position as the game state, with what a FEN cannot hold inferred.
void SetFenPosition(const FenPosition& fen);
bool OpponentInCheck();  // the side not to move is attacked: no position a game can reach
std::string CurrentFen();
std::int32_t HalfMoveClock();    // half-moves since the last capture or pawn move, uncapped
std::string BoardRow(int rank);  // rank 8..1 as eight FEN letters, '.' for an empty square
std::vector<std::string> SplitWords(const std::string& text);  // at any white space

}  // namespace rules
