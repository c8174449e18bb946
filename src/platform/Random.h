#pragma once

#include <cstdint>

// The game's one uniform random source.
namespace platform {

// A number in [0, 1).
double Rnd();

// Floor(Rnd() * count): a whole number from 0 to count - 1.
int randomBelow(int count);

// Seeds from the clock (at start-up).
void randomize();

// Seeds with a fixed value (tests), so that runs repeat.
void seedRandom(std::uint64_t seed);

} // namespace platform
