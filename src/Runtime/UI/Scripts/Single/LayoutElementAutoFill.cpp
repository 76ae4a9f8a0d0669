/*
 * Gives an object, in every frame, the room that its siblings leave along the axis of the parent's
 * layout group. Until that axis is known, each update tries the set-up again and sizes nothing.
 */
#include "Runtime/UI/Scripts/Single/LayoutElementAutoFill.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "Runtime/Extensions/ZefUtilExtensions.h"

namespace Kelmo {

void LayoutElementAutoFill::Update() {
    if (!axis) {
        SetUp();
    }
    if (axis) {
        autoFill(*axis);
    }
}

void LayoutElementAutoFill::SetUp() {
    SceneObject* parent = Object().Parent();
    const LayoutGroup* group = parent ? parent->GetComponent<LayoutGroup>() : nullptr;
    if (!group) {
        Log::Warning("Not Found layoutgroup");
        return;
    }
    axis = group->GetAxis();
    if (!parentRectTrasnform) {
        parentRectTrasnform = parent;
    }
    if (!rectTransform) {
        rectTransform = Object();
    }
}

void LayoutElementAutoFill::autoFill(Axis along) const {
    float room = Along(ZefUtilExtensions::CalculateSize(*parentRectTrasnform), along);
    for (const auto& sibling : parentRectTrasnform->Children()) {
        // Its own size is left out, or the last result would reduce the next.
        if (sibling.get() != &Object()) {
            room -= Along(ZefUtilExtensions::CalculateSize(*sibling), along);
        }
    }
    // Siblings of 30 and 20 in a parent of 100 leave 50; siblings of 70 and 60 would leave -30,
    // which becomes 0.
    Layout::SetSizeAlong(*rectTransform, along, std::max(room, 0.0f));
}

} // namespace Kelmo
