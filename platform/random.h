// One pseudo-random generator, seeded once.
#pragma once

#include <cstdint>

namespace platform {

void Randomize();                     // seed from the time of day
void RandomSeed(std::uint32_t seed);  // a fixed seed, for tests
int Random(int n);                    // 0 .. n - 1

}  // namespace platform
