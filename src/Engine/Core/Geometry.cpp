/*
 * Builds affine maps from a position, a turn and a scale, and inverts them.
 */
#include "Engine/Core/Geometry.h"

#include <cmath>
#include <numbers>

namespace Kelmo {
namespace {

constexpr float QUARTER_TURN = 90;

/// Exact on quarter turns, so that turned pixel art stays on its grid.
Vec2 Direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / (2 * QUARTER_TURN);
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    return std::fmod(degrees, QUARTER_TURN) == 0 ? glm::round(direction) : direction;
}

} // namespace

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The second axis is the first turned a quarter counter-clockwise: at 90 degrees they are (0,
    // 1) and (-1, 0) before scaling.
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // This also refuses subnormal, infinite and NaN determinants.
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Needs the inverted axes set above, so that the old origin maps to zero.
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
}

} // namespace Kelmo
