/*
 * Turns touches and wheel turns into calls on the components of the objects they hit. `Press`
 * looks up a target for the press, the click and the drag and stores them with the finger; `Move`
 * and `Release` then keep to these, wherever the finger goes. A finger's record lives from the
 * start of its touch until it is lifted or cancelled. Each hit test goes through `ObjectAt`, which
 * settles the layout first.
 */
#include "Engine/UI/Pointer/PointerRouter.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Selectable.h"

namespace Kelmo {
namespace {

// Presses and drags can be declined; a handler of clicks or of the wheel always takes them.
template <class Handler>
bool IsWilling(const Handler& handler) {
    if constexpr (std::same_as<Handler, IPressHandler>) {
        return handler.TakesPresses();
    } else if constexpr (std::same_as<Handler, IDragHandler>) {
        return handler.TakesDrags();
    } else {
        return true;
    }
}

template <class Handler>
Handler* LiveHandlerOn(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get());
            handler && component->IsLive() && IsWilling(*handler)) {
            return handler;
        }
    }
    return nullptr;
}

// Begins with the object itself. Null goes in and comes out, so the result of a missed hit test
// can be passed straight on.
template <class Handler>
SceneObject* Bubble(SceneObject* from) {
    while (from && !LiveHandlerOn<Handler>(*from)) {
        from = from->Parent();
    }
    return from;
}

/// What ends a gesture reaches hidden and disabled components too, so that none is left waiting for it.
enum class Reach { Enabled, All };

// Calls every matching component on the target without asking again whether it is willing. The
// target is checked before each step because a handler may destroy it, and a null target receives
// nothing.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& target, void (Handler::*method)(Parameter), const Argument& argument,
          Reach reach = Reach::Enabled) {
    // By index: a handler may add components.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        Component& component = *target->Components()[i];
        if (auto* handler = dynamic_cast<Handler*>(&component);
            handler && (reach == Reach::All || component.IsEnabled())) {
            RunLogged([&] { (handler->*method)(argument); });
        }
    }
}

PointerEvent EventAt(int fingerId, Vec2 position) {
    return {fingerId, position, Camera::ScreenToWorld(position)};
}

} // namespace

// Tells what the finger hit when it came down, not what it is over now; false for a finger that is
// not pressed.
bool PointerRouter::IsPointerOverUI(int fingerId) const {
    return std::ranges::any_of(fingers, [&](const Finger& f) { return f.event.pointerId == fingerId && f.isOverUI; });
}

SceneObject* PointerRouter::ObjectAt(Vec2 position) {
    Layout::Settle();
    const Graphic* graphic = TopmostHit(position);
    return graphic ? &graphic->Object() : nullptr;
}

SceneObject* PointerRouter::ClickTargetAt(Vec2 position) {
    return Bubble<IClickHandler>(ObjectAt(position));
}

void PointerRouter::Route(const Input& input) {
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Press(touch);
            continue;
        }
        const auto finger =
            std::ranges::find(fingers, touch.fingerId, [](const Finger& f) { return f.event.pointerId; });
        // A touch whose start was not routed is ignored to its end.
        if (finger == fingers.end()) {
            continue;
        }
        // A touch that moves and lifts in the same frame is moved first, so that it can still
        // begin a drag or leave its object before the release is judged. The position of a
        // cancelled touch is not followed.
        if (touch.phase != TouchPhase::Canceled && touch.position != finger->event.position) {
            Move(*finger, touch.position);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(*finger, touch.phase == TouchPhase::Ended);
            // Erased last, so that `IsPointerOverUI` still knows the finger while the release
            // handlers run.
            fingers.erase(finger);
        }
    }
    if (const auto& wheel = input.Wheel()) {
        Send(Bubble<IWheelHandler>(ObjectAt(wheel->position)), &IWheelHandler::OnWheel, wheel->turn);
    }
}

void PointerRouter::Press(const Touch& touch) {
    Finger& finger = fingers.emplace_back();
    finger.event = EventAt(touch.fingerId, touch.position);
    finger.pressPosition = touch.position;
    SceneObject* hit = ObjectAt(touch.position);
    finger.isOverUI = hit != nullptr;
    finger.pressed = Bubble<IPressHandler>(hit);
    finger.clickable = Bubble<IClickHandler>(hit);
    finger.draggable = Bubble<IDragHandler>(hit);

    // Cleared before the handlers run, so that one that selects itself on this press stays
    // selected.
    Selectable::ClearSelection();
    Send(finger.draggable, &IDragHandler::OnDragPossible, finger.event);
    Send(finger.pressed, &IPressHandler::OnPointerDown, finger.event);
}

void PointerRouter::Move(Finger& finger, Vec2 position) {
    finger.event = EventAt(finger.event.pointerId, position);
    if (finger.draggable && !finger.isDragging) {
        // Looked up again because the component may have been hidden or disabled since the press;
        // then no drag begins.
        const auto* handler = LiveHandlerOn<IDragHandler>(*finger.draggable);
        // Measured from where the finger came down, so slow steps add up. With a threshold of 10,
        // a move by (6, 8) is exactly 10 and no drag yet; (6, 9) is one.
        finger.isDragging = handler && glm::distance(position, finger.pressPosition) > handler->DragThreshold();
        if (finger.isDragging) {
            Send(finger.draggable, &IDragHandler::OnBeginDrag, finger.event);
        }
    }
    // Checked after a drag may have begun, because dragging another object counts as leaving this
    // one.
    if (finger.pressed && !finger.hasExited && HasLeftPressed(finger)) {
        Exit(finger);
    }
    // The move that begins a drag is also its first `OnDrag`.
    if (finger.isDragging) {
        Send(finger.draggable, &IDragHandler::OnDrag, finger.event);
    }
}

// An object that is itself dragged is not left, however far the finger goes. Otherwise the finger
// must stay over the pressed object or something below it.
bool PointerRouter::HasLeftPressed(const Finger& finger) {
    if (finger.isDragging) {
        return finger.draggable != finger.pressed;
    }
    const SceneObject* hit = ObjectAt(finger.event.position);
    return !hit || !hit->IsWithin(*finger.pressed);
}

// `hasExited` limits this to one call for each press, so `Release` can call it in any case.
void PointerRouter::Exit(Finger& finger) {
    if (!std::exchange(finger.hasExited, true)) {
        Send(finger.pressed, &IPressHandler::OnPointerExit, finger.event, Reach::All);
    }
}

// The order is up, click, end of drag, exit. A click needs the same click target under the finger
// as at the press, and none follows a drag or a cancelled touch.
void PointerRouter::Release(Finger& finger, bool wasLifted) {
    finger.event.isCanceled = !wasLifted;
    // Decided first: a release may shrink the button from under the finger.
    const bool isClick = wasLifted && !finger.isDragging && finger.clickable &&
                         ClickTargetAt(finger.event.position) == finger.clickable.Get();
    Send(finger.pressed, &IPressHandler::OnPointerUp, finger.event, Reach::All);
    if (isClick) {
        // Unlike the calls around it, this one skips disabled components, so a handler that
        // `OnPointerUp` has just disabled gets no click.
        Send(finger.clickable, &IClickHandler::OnPointerClick, finger.event);
    }
    if (finger.isDragging) {
        Send(finger.draggable, &IDragHandler::OnEndDrag, finger.event, Reach::All);
    }
    Exit(finger);
}

} // namespace Kelmo
