#pragma once

#include "Engine/Core/Geometry.h"

namespace Kelmo {

/// What one finger is doing. The mouse is finger 0.
struct PointerEvent {
    int pointerId = 0;
    /// Screen units from the lower-left corner.
    Vec2 position{};
    /// The same point as the main camera sees it.
    Vec2 worldPosition{};
    /// At a release: the touch was taken away, not lifted. Undo the gesture rather than commit it.
    bool isCanceled = false;
};

// A press is offered to the object that it hit and then to its ancestors. For each interface below, the nearest object
// with a live component that implements it keeps the finger until it lifts; all such components on it are called.

/// Whoever gets the press gets the release too: after a drag, a cancelled touch or lost focus, and even when hidden.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Once for each press: the finger slid off the object, began to drag another one, or has lifted and clicked.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;

    /// The finger lifted over the object that it pressed, and dragged nothing in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A drag that has begun always ends, as a press does.
class IDragHandler {
public:
    /// In screen units.
    static constexpr float TAP_SLACK = 10;

    virtual ~IDragHandler() = default;

    virtual bool TakesDrags() const { return true; }
    /// How far a finger must go before it drags.
    virtual float DragThreshold() const { return TAP_SLACK; }
    /// A finger came down that may yet drag this object.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In every frame in which the finger moves, from the one in which the drag begins.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;

    /// In notches; y is positive away from the user.
    virtual void OnWheel(Vec2 turn) = 0;
};

} // namespace Kelmo
