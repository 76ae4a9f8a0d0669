/*
 * Keeps the wishes for one object and marks its layout as changed only when a value differs, so
 * repeating a setting causes no new layout.
 */
#include "Engine/UI/Layout/LayoutElement.h"

#include "Engine/Scene/SceneObject.h"

namespace Kelmo {

void LayoutElement::SetPreferredSize(Axis axis, float size) {
    // An unset preference differs from every number, so a first 0 counts as a change.
    if (std::exchange(preferred.at(static_cast<size_t>(axis)), size) != size) {
        Object().MarkLayoutChanged();
    }
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (std::exchange(ignoresLayout, ignore) != ignore) {
        Object().MarkLayoutChanged();
    }
}

} // namespace Kelmo
