#pragma once

#include "Engine/Core/Geometry.h"

#include <array>
#include <span>
#include <vector>

namespace Kelmo {

/// One third-degree segment, measured so that it can be travelled at an even speed.
class Bezier {
public:
    Bezier(Vec2 start, Vec2 firstControl, Vec2 secondControl, Vec2 end);

    float Length() const { return arcLengths.back(); }
    /// The point at a fraction of the length.
    Vec2 Point(float fraction) const { return BezierPoint(Map(fraction)); }

private:
    static constexpr int STEPS = 20;

    Vec2 BezierPoint(float t) const { return ((aa * t + bb) * t + cc) * t + a; }
    /// From a fraction of the length to the curve's parameter.
    float Map(float fraction) const;

    Vec2 a;
    Vec2 aa;
    Vec2 bb;
    Vec2 cc;
    std::array<float, STEPS + 1> arcLengths{};
};

/// A chain of segments: a start, then two controls and an end for each.
class BezierPath {
public:
    /// Logs an error when the points do not make whole segments, and keeps those they make.
    explicit BezierPath(std::span<const Vec2> points);

    float Distance() const { return length; }
    /// The point at a fraction of the length. Beyond 1 it is the end; below 0 the first curve is extended. A path
    /// without length gives its start, and one without a segment throws.
    Vec2 Point(float ratio) const;

private:
    std::vector<Bezier> beziers;
    float length = 0;
};

} // namespace Kelmo
