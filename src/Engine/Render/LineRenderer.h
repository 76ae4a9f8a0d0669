#pragma once

#include "Engine/Render/Visual.h"

namespace Kelmo {

/// A line of round dots that travel from its first point to its last.
class LineRenderer : public Drawable {
public:
    float Length() const;

    void Enqueue(DrawQueue& queue, const DrawScope& scope) override;

    /// In the object's own space.
    std::vector<Vec2> points;
    /// The diameter of a dot.
    float width = 1;
    /// The least gap between two dots, in dot widths; dots that would lie closer are drawn smaller.
    float spacing = 1;
    /// How many dots the whole line holds.
    float repeatCount = 1;
    /// How many dots pass a point in a second.
    float speed = 0;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

private:
    Rect LocalBounds() const override;
    void Draw(Painter& painter) const override;
    Vec2 PointAt(float distance) const;
};

} // namespace Kelmo
