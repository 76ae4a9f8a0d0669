#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <optional>

namespace Kelmo {

// Like the built-in numbers, these are not zeroed unless initialised: write `Vec2 position{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;

/// An upright rectangle; y is up, so `min` is its lower-left corner.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    float Area() const { return IsEmpty() ? 0 : Size().x * Size().y; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};

/// What is left of `outer` around a rectangle inside it: below, above, left and right of it, some of them empty.
inline std::array<Rect, 4> Surround(const Rect& outer, const Rect& inner) {
    return {{{outer.min, {outer.max.x, inner.min.y}},
             {{outer.min.x, inner.max.y}, outer.max},
             {{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
             {{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}}};
}

/// A 2D affine map, given by the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 MapVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 MapPoint(Vec2 point) const { return origin + MapVector(point); }
    /// The upright bounds of the rectangle's image.
    Rect MapBounds(const Rect& rect) const {
        const Vec2 center = MapPoint(rect.Center());
        const Vec2 half = glm::abs(rect.Size()) / 2.0f;
        const Vec2 reach = glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y;
        return {center - reach, center + reach};
    }

    /// None when a scale of 0 has flattened the plane.
    std::optional<Affine> Inverse() const;

    Affine operator*(const Affine& inner) const {
        return {MapVector(inner.xAxis), MapVector(inner.yAxis), MapPoint(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

} // namespace Kelmo
