/*
 * Measures the object's content and resizes the object along each axis that is switched on. Each
 * axis is set separately, so one that is switched off keeps its size.
 */
#include "Engine/UI/Layout/ContentSizeFitter.h"

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout/LayoutGroup.h"

namespace Kelmo {

void ContentSizeFitter::Apply() {
    // The width first: the height of a text depends on it.
    if (fitsWidth) {
        Fit(Axis::Horizontal);
    }
    if (fitsHeight) {
        Fit(Axis::Vertical);
    }
}

void ContentSizeFitter::Fit(Axis axis) const {
    SceneObject& object = Object();
    // A layout group takes precedence over a graphic on the same object; with neither, the size
    // stays.
    if (const auto* group = object.GetComponent<LayoutGroup>()) {
        Layout::SetSizeAlong(object, axis, group->ContentSize(axis));
    } else if (const auto* graphic = object.GetComponent<Graphic>()) {
        Layout::SetSizeAlong(object, axis,
                             axis == Axis::Horizontal ? graphic->PreferredWidth() : graphic->PreferredHeight());
    }
}

} // namespace Kelmo
