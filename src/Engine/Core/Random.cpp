/*
 * Draws numbers from one engine held in the registry, so each draw, whatever its kind, shifts the
 * ones after it.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Registry.h"

#include <cmath>
#include <limits>
#include <random>

namespace Kelmo::Random {
namespace {

struct Generator {
    std::mt19937_64 engine;
};

} // namespace

void Seed(uint64_t seed) {
    Global<Generator>().engine.seed(seed);
}

uint32_t Bits() {
    return static_cast<uint32_t>(Global<Generator>().engine());
}

// The standard distributions differ between libraries, so the ranges are mapped by hand.
int Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // Scales 32 random bits by the span and keeps the upper half: for 0 to 6, bits of 0x80000000
    // give 3.
    return static_cast<int>(min + static_cast<int64_t>(Bits() * span >> 32));
}

float Range(float min, float max) {
    // Dividing by the largest value, not by 2^32, lets the fraction reach 1.
    const double fraction = Bits() / double{std::numeric_limits<uint32_t>::max()};
    return std::lerp(min, max, static_cast<float>(fraction));
}

} // namespace Kelmo::Random
