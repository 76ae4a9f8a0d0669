/*
 * Forwards presses and drags to lists of callbacks. The lists themselves decide whether it claims
 * a gesture, and they are read whenever the router looks for a target, so a new listener counts
 * from the next press.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Pointer/PointerEvent.h"

namespace Kelmo {

/// Hands an object's pointer events to callbacks. Presses or drags that nobody listens for pass on to the ancestors.
class EventTrigger : public Component, public IPressHandler, public IDragHandler {
public:
    Callbacks<const PointerEvent&> onPointerDown;
    Callbacks<const PointerEvent&> onPointerUp;
    Callbacks<const PointerEvent&> onBeginDrag;
    Callbacks<const PointerEvent&> onDrag;
    Callbacks<const PointerEvent&> onEndDrag;

    // One listener of either kind claims the whole press: with only `onPointerUp` filled, the
    // ancestors do not get the press either.
    bool TakesPresses() const override { return !onPointerDown.IsEmpty() || !onPointerUp.IsEmpty(); }
    void OnPointerDown(const PointerEvent& event) override { onPointerDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp(event); }

    // Judged apart from presses, so a press may stay here while the drag goes to an ancestor.
    bool TakesDrags() const override { return !onBeginDrag.IsEmpty() || !onDrag.IsEmpty() || !onEndDrag.IsEmpty(); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
};

} // namespace Kelmo
