#pragma once

#include <cstdint>

/// The application's random numbers. One seed fixes a whole run, on every platform.
namespace Kelmo::Random {

void Seed(uint64_t seed);

uint32_t Bits();
/// From `min` up to but not including `max`; `min` when that range is empty.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);

} // namespace Kelmo::Random
