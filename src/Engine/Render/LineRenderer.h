#pragma once

#include "Engine/Render/Visual.h"

namespace Kelmo {

/// A line of round dots that travel from its first point to its last.
class LineRenderer : public Drawable {
public:
    float Length() const;

    void Enqueue(DrawQueue& queue, const DrawScope& scope) override;

    /// In the object's own space.
    Shown<std::vector<Vec2>> points;
    /// The diameter of a dot.
    Shown<float> width = 1;
    /// The least gap between two dots, in dot widths; dots that would lie closer are drawn smaller.
    Shown<float> spacing = 1;
    /// How many dots the whole line holds.
    Shown<float> repeatCount = 1;
    /// How many dots pass a point in a second. While they move, every frame is drawn anew.
    Shown<float> speed = 0;
    Shown<SortingLayer> sortingLayer = SortingLayer::Default;
    Shown<int> sortingOrder = 0;

private:
    Rect LocalBounds() const override;
    void Draw(Painter& painter) const override;
    Vec2 PointAt(float distance) const;
};

} // namespace Kelmo
