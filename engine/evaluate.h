// Static evaluation from the side to move's view, with check and king-capture recognition.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace engine {

inline constexpr std::int16_t MateValue = 32000;

extern const std::int16_t CentreTable[120];  // also read by move generation
extern std::int16_t InCheck;                 // the side to move's king is attacked

std::int16_t Evaluate(std::int16_t alpha, std::int16_t beta, rules::Side side);

}  // namespace engine
