#pragma once

#include "Engine/UI/Layout/Layout.h"

namespace Kelmo {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    /// Rows read from the left and columns from the top.
    float Start(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float End(Axis axis) const { return axis == Axis::Horizontal ? right : bottom; }
    float Total(Axis axis) const { return Start(axis) + End(axis); }
};

/// Lines its active children up. A child keeps its own size unless its `LayoutElement` prefers another or the group
/// stretches it; its scale is not looked at. Add a `ContentSizeFitter` to make the group as large as its children.
class LayoutGroup : public LayoutController {
public:
    virtual Axis GetAxis() const = 0;
    /// The size that holds the children and the padding exactly.
    float ContentSize(Axis axis) const;

    float spacing = 0;
    Padding padding;
    /// Where the children gather when there is room to spare; like a pivot, (0, 1) is the upper left.
    Vec2 alignment{0.5f};
    /// Gives every child the group's whole inner extent across the axis.
    bool stretchesChildren = false;

protected:
    void Apply() override;

private:
    /// Where a run of that length begins, measured from the left or from the top.
    float AlignedStart(Axis axis, float length) const;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    Axis GetAxis() const override { return Axis::Horizontal; }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    Axis GetAxis() const override { return Axis::Vertical; }
};

} // namespace Kelmo
