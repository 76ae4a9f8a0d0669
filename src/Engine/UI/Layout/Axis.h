/*
 * Picks or replaces a vector's component by axis, so that layout code can be written once for rows
 * and columns.
 */
#pragma once

#include "Engine/Core/Geometry.h"

namespace Kelmo {

// `LayoutElement` uses these values as array indices, so they must stay 0 and 1.
enum class Axis { Horizontal, Vertical };

inline constexpr Axis BOTH_AXES[]{Axis::Horizontal, Axis::Vertical};

constexpr Axis Across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

inline float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

// For example, {3, 4} with 9 along the vertical becomes {3, 9}.
inline Vec2 WithAlong(Vec2 vector, Axis axis, float value) {
    return axis == Axis::Horizontal ? Vec2{value, vector.y} : Vec2{vector.x, value};
}

} // namespace Kelmo
