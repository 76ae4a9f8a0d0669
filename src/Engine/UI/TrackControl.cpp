/*
 * Turns pointer positions into fractions of a track's length and hands them to `DragTo`. The
 * finger that pressed holds the control until it is released, and moves of other fingers are
 * ignored.
 */
#include "Engine/UI/TrackControl.h"

namespace Kelmo {

void TrackControl::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable() || holdingFinger) {
        return;
    }
    holdingFinger = event.pointerId;
    if (handle && handle->ContainsWorldPoint(event.worldPosition)) {
        // Keeping the offset stops the handle from jumping: taken 5 units right of its centre, it
        // stays 5 units left of the finger.
        grip = event.worldPosition - handle->WorldRect().Center();
    } else {
        grip = {};
        OnDrag(event);
    }
}

void TrackControl::OnPointerUp(const PointerEvent& event) {
    if (holdingFinger == event.pointerId) {
        holdingFinger.reset();
    }
}

void TrackControl::OnDrag(const PointerEvent& event) {
    if (!IsInteractable() || holdingFinger != event.pointerId) {
        return;
    }
    if (const auto fraction = FractionAt(event.worldPosition - grip)) {
        DragTo(*fraction);
    }
}

void TrackControl::Span(SceneObject& object, float from, float to) const {
    object.SetAnchors(WithAlong(object.AnchorMin(), axis, from), WithAlong(object.AnchorMax(), axis, to));
}

std::optional<float> TrackControl::FractionAt(Vec2 worldPoint) const {
    const SceneObject& track = handle && handle->Parent() ? *handle->Parent() : Object();
    const float length = Along(track.Size(), axis);
    const auto point = track.WorldToLocal(worldPoint);
    if (!point || length <= 0) {
        return std::nullopt;
    }
    // With a track from -100 to 100, a point at 50 gives 0.75 and one at 150 gives 1.25,
    // unclamped.
    return Along(*point - track.LocalRect().min, axis) / length;
}

} // namespace Kelmo
