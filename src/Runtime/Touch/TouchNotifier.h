#pragma once

#include "Engine/Host/IInputSource.h"
#include "Engine/Scene/SceneObject.h"

#include <array>
#include <span>

namespace Kelmo {

/// Turns the touches that begin outside the UI into down, move and up events in world positions, and reports the back
/// key. Every down is followed by an up, also when the touch is cancelled; a frame's ups come after its other events.
class TouchNotifier : public Component {
public:
    /// The name under which the back key reaches `EventNotifyer`.
    static constexpr std::string_view BUTTON_ESC = "esc";

    /// Where the finger is now; its start position when it is not on the screen.
    Vec2 GetTouch(int touchIndex) const;
    Vec2 GetStartPosition(int touchIndex) const { return FingerOf(touchIndex).start; }
    bool IsEnableTouch(int touchIndex) const { return FingerOf(touchIndex).isTouchIn; }
    /// For an up listener: the touch was taken away (lost focus), not lifted. Undo the gesture rather than commit it.
    bool WasCanceled(int touchIndex) const { return FingerOf(touchIndex).wasCanceled; }
    /// How many of the fingers 0 to 10 are down.
    int TouchCount() const;

    static bool IsIn(const Transform& rectangle, Vec2 worldPosition) {
        return rectangle.ContainsWorldPoint(worldPosition);
    }

    // For whoever plays gestures without fingers.
    void SetStartPositionForced(int index, Vec2 position) { FingerOf(index).start = position; }
    void SetTouchCountForced(int count);
    /// `GetTouch` answers with the start positions.
    bool GetTouchReturnForced = false;

    /// Position and finger.
    Callbacks<Vec2, int> OnTouchDown;
    /// Start position, position and finger; in every frame in which the finger is away from its start.
    Callbacks<Vec2, Vec2, int> OnTouchMove;
    /// Start position, position and finger.
    Callbacks<Vec2, Vec2, int> OnTouchUp;
    /// The vector is always zero.
    Callbacks<Vec2> OnTouchBackKey;
    bool EnableUpdate = true;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr int TOUCH_SIZE = 40;
    static constexpr size_t MAX_TOUCHES_A_FRAME = 5;

    struct Finger {
        Vec2 start{};
        Vec2 position{};
        bool isTouchIn = false;
        bool isForced = false;
        bool wasCanceled = false;
    };

    Finger& FingerOf(int id) { return fingers.at(static_cast<size_t>(id)); }
    const Finger& FingerOf(int id) const { return fingers.at(static_cast<size_t>(id)); }

    void CancelLostFingers(std::span<const Touch> touches);
    void ProcessTouches(std::span<const Touch> touches);
    void NotifyDown(const Touch& touch);
    void NotifyMove(int id);
    void NotifyUp(int id);

    std::array<Finger, TOUCH_SIZE> fingers;
};

} // namespace Kelmo
