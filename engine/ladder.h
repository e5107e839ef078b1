// The strength ladder: an Elo number turned into how the strong search plays it. The weak end
// sees less (a node budget), judges worse (seeded noise on the evaluation) and picks among root
// moves that score about equal; the top plays at full strength.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr std::int16_t LeastElo = 800;
inline constexpr std::int16_t MostElo = 2000;
inline constexpr std::uint32_t DefaultStrengthSeed = 0x52444958u;

extern std::int16_t Strength;  // the ladder's Elo for the next think; 0: the classic search
// The top of the ladder on the front-end's clock: no node budget, no noise, no choice.
extern bool StrengthOnClock;
extern std::uint32_t StrengthSeed;  // the same position and seed give the same move

struct LadderStep {
    std::uint32_t Nodes;      // the think's node budget; 0: none
    std::int16_t Noise;       // the evaluation's noise reaches up to this many centipawns
    std::int16_t RootMargin;  // root moves this close to the best one may be chosen instead
};

LadderStep LadderFor(std::int16_t elo);  // elo clamped to LeastElo .. MostElo
void ResetLadder();                      // the classic search, the default seed

}  // namespace engine
