/*
 * Every draw comes from one shared 64-bit Mersenne Twister, which keeps a fixed seed until
 * randomize or seedRandom reseeds it.
 */
#include "platform/Random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace platform {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 engine{0x51564eU};
    return engine;
}

} // namespace

double Rnd() {
    // The scaling keeps the result strictly below 1 even for a draw of 1.0, so randomBelow(6)
    // never yields 6.
    return std::generate_canonical<double, 53>(generator()) * (1.0 - 1e-12);
}

int randomBelow(int count) {
    return static_cast<int>(std::floor(Rnd() * count));
}

void randomize() {
    seedRandom(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void seedRandom(std::uint64_t seed) {
    generator().seed(seed);
}

} // namespace platform
