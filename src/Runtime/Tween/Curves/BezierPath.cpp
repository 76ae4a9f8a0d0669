/*
 * Turns control points into cubic segments that can be travelled at an even speed. Each segment
 * measures itself when built, and the path adds up these lengths. A point on the path is found by
 * walking the segments with the remaining distance, then letting the segment turn its share of the
 * length into a curve parameter.
 */
#include "Runtime/Tween/Curves/BezierPath.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Kelmo {

Bezier::Bezier(Vec2 start, Vec2 firstControl, Vec2 secondControl, Vec2 end)
    : a(start),
      aa(end + 3.0f * (firstControl - secondControl) - start),
      bb(3.0f * (start + secondControl) - 6.0f * firstControl),
      cc(3.0f * (firstControl - start)) {
    Vec2 previous = start;
    // Entry i holds the summed straight distances up to parameter i / 20, so the table never
    // decreases and can be searched by halves.
    for (size_t i = 1; i < arcLengths.size(); ++i) {
        const Vec2 sample = BezierPoint(static_cast<float>(i) / STEPS);
        arcLengths[i] = arcLengths[i - 1] + glm::distance(previous, sample);
        previous = sample;
    }
}

float Bezier::Map(float fraction) const {
    const float target = fraction * Length();
    // The narrowed range keeps an entry before and at stepEnd. With entries 2 and 5 at steps 1 and
    // 2, a target of 3 gives (1 + 1/3) / 20.
    const auto stepEnd = std::lower_bound(arcLengths.begin() + 1, arcLengths.end() - 1, target);
    const auto stepStart = stepEnd - 1;
    const float withinStep = *stepEnd > *stepStart ? (target - *stepStart) / (*stepEnd - *stepStart) : 0;
    return (static_cast<float>(stepStart - arcLengths.begin()) + withinStep) / STEPS;
}

BezierPath::BezierPath(std::span<const Vec2> points) {
    if (points.size() < 4) {
        Log::Error("[ZefTween] - When passing values for a vector path, you must pass four or more values!");
    }
    if (points.size() % 3 != 1) {
        Log::Error("[ZefTween] - When passing values for a vector path, they must be in sets of four: "
                   "controlPoint1, controlPoint2, endPoint2, controlPoint2, controlPoint2...");
    }
    // Neighbours share a point: 7 points make segments from 0 to 3 and from 3 to 6.
    for (size_t i = 0; i + 3 < points.size(); i += 3) {
        length += beziers.emplace_back(points[i], points[i + 1], points[i + 2], points[i + 3]).Length();
    }
}

Vec2 BezierPath::Point(float ratio) const {
    if (beziers.empty()) {
        throw std::out_of_range("The path has no segment");
    }
    float ahead = ratio * length;
    for (const Bezier& segment : beziers) {
        if (ahead <= segment.Length()) {
            return segment.Point(segment.Length() > 0 ? ahead / segment.Length() : 0);
        }
        ahead -= segment.Length();
    }
    return beziers.back().Point(1);
}

} // namespace Kelmo
