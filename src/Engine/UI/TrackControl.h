#pragma once

#include "Engine/UI/Layout/Axis.h"
#include "Engine/UI/Selectable.h"

namespace Kelmo {

/// The base of the controls with a handle on a track. A press beside the handle brings it under the finger.
class TrackControl : public Selectable, public IDragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    float DragThreshold() const override { return 0; }
    void OnDrag(const PointerEvent& event) override;

    /// Values grow to the right, or upward.
    Axis axis = Axis::Horizontal;
    /// Moved by its anchors; its parent is the track. Without a handle the control's own rectangle is the track.
    Ref<SceneObject> handle;

protected:
    /// The finger asks for the handle's centre at this fraction of the track, which may lie outside 0 to 1.
    virtual void DragTo(float fraction) = 0;
    /// Anchors an object between two fractions of its parent, along the axis.
    void Span(SceneObject& object, float from, float to) const;

private:
    std::optional<float> FractionAt(Vec2 worldPoint) const;

    std::optional<int> holdingFinger;
    /// From the handle's centre to where it was taken hold of.
    Vec2 grip{};
};

} // namespace Kelmo
