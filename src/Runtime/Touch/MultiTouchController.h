#pragma once

#include "Runtime/Touch/TouchNotifier.h"

namespace Kelmo {

/// Zooms and pans a rectangle with two fingers, and passes the gestures of one finger on.
class MultiTouchController : public Component {
public:
    /// Forgets the last pinch and takes the target's scale as it is.
    void Init();
    void SetEnable(bool isEnable) { isPinchEnabled = isEnable; }
    /// From the start of a pinch until every finger has lifted.
    bool IsMultiTouch() const { return isMultiTouch; }

    Ref<SceneObject> targetTrasnform;
    Ref<TouchNotifier> touchNotifier;
    float Scale = 1;

    Action<Vec2> onSingleTouchDown;
    /// Start position and position.
    Action<Vec2, Vec2> onSingleTouchMove;
    Action<Vec2, Vec2> onSingleTouchUp;

protected:
    void Awake() override;

private:
    /// How things stood when the second finger came down.
    struct Pinch {
        Vec2 boardPosition{};
        float boardScale = 1;
        float distanceBetweenTouches = 0;
        /// Between the fingers, in the target's unscaled space.
        Vec2 midPosition{};
    };

    bool HasTwoFingers() const { return isPinchEnabled && touchNotifier->TouchCount() >= 2; }
    void OnTouchDown(Vec2 position, int finger);
    void OnTouchMove(Vec2 start, Vec2 current, int finger);
    void OnTouchUp(Vec2 start, Vec2 current, int finger);

    bool isPinchEnabled = true;
    bool isMultiTouch = false;
    Pinch pinch;
};

} // namespace Kelmo
