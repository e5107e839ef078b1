/*
 * Holds the strength settings and turns an Elo number into a node budget, evaluation noise and
 * root margin by interpolating between the two neighbouring rungs of a table.
 */
#include "engine/ladder.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

std::int16_t Strength;
bool StrengthOnClock;
std::uint32_t StrengthSeed = DefaultStrengthSeed;

namespace {

struct Rung {
    std::int16_t Elo;
    double Nodes;
    double Noise;
    double RootMargin;
};

// Between two rungs the budget grows geometrically, noise and margin shrink linearly.
constexpr Rung Rungs[] = {
    {800, 600, 60, 10},   {1000, 1300, 50, 0},  {1200, 2800, 36, 0},   {1400, 5000, 30, 0},
    {1600, 20000, 16, 0}, {1800, 100000, 6, 0}, {2000, 1000000, 0, 0},
};

}  // namespace

LadderStep LadderFor(std::int16_t elo) {
    elo = std::clamp(elo, LeastElo, MostElo);
    // The rungs must stay in ascending Elo order and span LeastElo to MostElo; after the clamp a
    // match is then certain.
    const Rung* upper = std::find_if(std::begin(Rungs), std::end(Rungs),
                                     [elo](const Rung& r) { return r.Elo >= elo; });
    const Rung* lower = upper == std::begin(Rungs) ? upper : upper - 1;
    // At 800 both pointers meet and t is 0, which avoids dividing by zero. For 1100, t is 0.5:
    // about 1908 nodes, noise 43, margin 0.
    const double t =
        upper == lower ? 0.0 : static_cast<double>(elo - lower->Elo) / (upper->Elo - lower->Elo);
    const double nodes = lower->Nodes * std::pow(upper->Nodes / lower->Nodes, t);
    const double noise = lower->Noise + (upper->Noise - lower->Noise) * t;
    const double margin = lower->RootMargin + (upper->RootMargin - lower->RootMargin) * t;
    return {static_cast<std::uint32_t>(std::lround(nodes)),
            static_cast<std::int16_t>(std::lround(noise)),
            static_cast<std::int16_t>(std::lround(margin))};
}

void ResetLadder() {
    Strength = 0;
    StrengthOnClock = false;
    StrengthSeed = DefaultStrengthSeed;
}

}  // namespace engine
