#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Kelmo {

/// The sum, or the nearest number to it that fits.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

} // namespace Kelmo
