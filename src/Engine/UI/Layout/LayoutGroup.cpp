/*
 * Lines children up in a row or a column. `VisitMembers` decides who takes part and at what size,
 * for measuring and placing alike, so that `ContentSize` and `Apply` agree. `Apply` finds the
 * start from the total length, then moves a cursor from child to child.
 */
#include "Engine/UI/Layout/LayoutGroup.h"

#include "Engine/UI/Layout/LayoutElement.h"

namespace Kelmo {
namespace {

/// Visits the children that take part in the layout, each with the size it asks for.
template <class Visitor>
void VisitMembers(const SceneObject& group, const Visitor& visit) {
    for (const auto& child : group.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        const Vec2 own = child->Size();
        const auto* element = child->GetComponent<LayoutElement>();
        if (!element) {
            visit(*child, own);
        } else if (!element->IgnoresLayout()) {
            // Each axis falls back on its own: a child may have its width set and keep its height.
            visit(*child, Vec2{element->PreferredSize(Axis::Horizontal).value_or(own.x),
                               element->PreferredSize(Axis::Vertical).value_or(own.y)});
        }
    }
}

} // namespace

float LayoutGroup::ContentSize(Axis axis) const {
    float length = 0;
    float gap = 0;
    VisitMembers(Object(), [&](const SceneObject&, Vec2 size) {
        if (axis == GetAxis()) {
            // The gap is 0 before the first child only: sizes 10, 20 and 30 with spacing 5 give 10
            // + 25 + 35 = 70.
            length += std::exchange(gap, spacing) + Along(size, axis);
        } else {
            length = std::max(length, Along(size, axis));
        }
    });
    return length + padding.Total(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    // In a width of 100 with 10 of padding on each side, a run of 60 spares 20; centred, it starts
    // at 20. The spare is negative when the children do not fit.
    const float spare = Along(Object().Size(), axis) - padding.Total(axis) - length;
    return padding.Start(axis) + spare * (axis == Axis::Horizontal ? alignment.x : 1 - alignment.y);
}

void LayoutGroup::Apply() {
    const Axis axis = GetAxis();
    const Axis across = Across(axis);
    const Rect area = Object().LocalRect();
    // The padding comes off because `AlignedStart` allows for it itself.
    float cursor = AlignedStart(axis, ContentSize(axis) - padding.Total(axis));
    VisitMembers(Object(), [&](SceneObject& child, Vec2 size) {
        if (stretchesChildren) {
            size = WithAlong(size, across, Along(area.Size(), across) - padding.Total(across));
        }
        const Vec2 inset = WithAlong(Vec2{cursor}, across, AlignedStart(across, Along(size, across)));
        // Insets count down from the top while y points up: below a top edge at 50, an inset of 10
        // and a height of 20 put the lower edge at 20.
        const Vec2 lowerLeft{area.min.x + inset.x, area.max.y - inset.y - size.y};
        if (size != child.Size()) {
            child.SetSize(size);
        }
        // A position is that of the pivot, so it needs the final size.
        child.SetLocalPosition(lowerLeft + child.Pivot() * size);
        cursor += Along(size, axis) + spacing;
    });
}

} // namespace Kelmo
