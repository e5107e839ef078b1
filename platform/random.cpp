/*
 * Draws from one Mersenne Twister shared by all callers, so a seed fixes the whole sequence that
 * follows.
 */
#include "platform/random.h"

#include <random>

#include "platform/clock.h"

namespace platform {

namespace {

std::mt19937 Generator(1);

}  // namespace

void Randomize() {
    Generator.seed(static_cast<std::uint32_t>(TimeOfDay()));
}

void RandomSeed(std::uint32_t seed) {
    Generator.seed(seed);
}

int Random(int n) {
    // Keeps zero from the modulo, and a negative n from becoming a huge unsigned divisor.
    if (n <= 0) {
        return 0;
    }
    return static_cast<int>(Generator() % static_cast<std::uint32_t>(n));
}

}  // namespace platform
