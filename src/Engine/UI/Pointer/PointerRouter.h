#pragma once

#include "Engine/Scene/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Pointer/PointerEvent.h"

namespace Kelmo {

/// Turns the frame's touches and wheel turns into the calls that PointerEvent.h describes. Each finger is on its own.
class PointerRouter {
public:
    static PointerRouter& Current() { return Global<PointerRouter>(); }

    /// Whether a finger that is down came down on a graphic that takes hits.
    bool IsPointerOverUI(int fingerId) const;
    /// The object that a press at a screen point would hit, if any.
    static SceneObject* ObjectAt(Vec2 position);
    /// The object that a tap at a screen point would click, if any.
    static SceneObject* ClickTargetAt(Vec2 position);

    /// For the frame loop.
    void Route(const Input& input);

private:
    struct Finger {
        PointerEvent event;
        Vec2 pressPosition{};
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickable;
        Ref<SceneObject> draggable;
        bool isOverUI = false;
        bool isDragging = false;
        bool hasExited = false;
    };

    void Press(const Touch& touch);
    static void Move(Finger& finger, Vec2 position);
    static bool HasLeftPressed(const Finger& finger);
    static void Exit(Finger& finger);
    static void Release(Finger& finger, bool wasLifted);

    std::vector<Finger> fingers;
};

} // namespace Kelmo
