// Scores: signed 16 bits, a pawn is 100, always from the side to move's view.
#pragma once

#include <cstdint>

namespace engine {

// The side to move can take the king; a mate found k plies down scores MateValue - k.
inline constexpr std::int16_t MateValue = 32000;
// No score lies outside -ScoreLimit..ScoreLimit: the full window, and where a maximum starts.
inline constexpr std::int16_t ScoreLimit = 32000;
// A root move that leaves the own king to be taken scores KingLeftScore; a score above it
// belongs to a legal move.
inline constexpr std::int16_t KingLeftScore = -(MateValue - 1);
// A score beyond MateBound either way is a mate ("Matt in k"); from MateShownScore on the mate
// stands on the board or one move away ("Matt").
inline constexpr std::int16_t MateBound = 30000;
inline constexpr std::int16_t MateShownScore = MateValue - 2;
// The ordering score of a move the search has already picked at its ply.
inline constexpr std::int16_t TriedMoveScore = -32000;

}  // namespace engine
