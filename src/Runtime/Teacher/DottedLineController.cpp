/*
 * Lays out a dotted line and the arrow head at its tip. The setters write into the line renderer,
 * and those with a reload flag can then refit the dot count to the line's length and place the
 * head along the last segment. When several values change in a row, it is enough that the last
 * call reloads.
 */
#include "Runtime/Teacher/DottedLineController.h"

#include <glm/trigonometric.hpp>

namespace Kelmo {
namespace {

// An end at (10, 0) with its neighbour at (0, 0) and an offset of 4 moves to (6, 0); an offset of
// 10 or more puts it on the neighbour.
void Shorten(Vec2& end, Vec2 neighbour, float offset) {
    if (offset > 0) {
        const float length = glm::distance(end, neighbour);
        end = length > offset ? glm::mix(end, neighbour, offset / length) : neighbour;
    }
}

} // namespace

void DottedLineController::SetPosition(std::vector<Vec2> positions, float startOffset, float endOffset,
                                       bool reload) const {
    if (positions.size() >= 2) {
        Shorten(positions.front(), positions[1], startOffset);
        Shorten(positions.back(), positions[positions.size() - 2], endOffset);
    }
    lineRenderer->points = std::move(positions);
    if (reload) {
        Reload();
    }
}

void DottedLineController::SetSpacing(float space, bool reload) const {
    lineRenderer->spacing = space;
    if (reload) {
        Reload();
    }
}

void DottedLineController::SetDotSize(float size, bool reload) const {
    lineRenderer->width = size;
    if (reload) {
        Reload();
    }
}

void DottedLineController::SetColor(Color color) const {
    lineRenderer->color = color;
    if (head) {
        head->color = color;
    }
}

void DottedLineController::Reload() const {
    LineRenderer& line = *lineRenderer;
    // Width 2 and spacing 1.5 give a period of 5, so a line of length 50 repeats 10 times.
    const float period = line.width + line.width * line.spacing;
    line.repeatCount = period > 0 ? line.Length() / period : 0;
    const std::vector<Vec2>& points = line.points;
    if (head && points.size() >= 2) {
        const Vec2 direction = points.back() - points[points.size() - 2];
        head->Object().SetLocalPosition(points.back());
        head->Object().SetLocalRotation(glm::degrees(std::atan2(direction.y, direction.x)));
    }
}

} // namespace Kelmo
