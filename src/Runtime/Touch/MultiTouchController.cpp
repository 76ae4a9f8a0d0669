/*
 * Listens to a `TouchNotifier` and splits its events: finger 1 drives a pinch while two fingers
 * are down, and finger 0 alone is passed on as a single touch. The pinch start is stored once, and
 * each move computes scale and position from it, so rounding does not build up.
 */
#include "Runtime/Touch/MultiTouchController.h"

namespace Kelmo {

void MultiTouchController::Awake() {
    touchNotifier->OnTouchDown.Add({this, &MultiTouchController::OnTouchDown});
    touchNotifier->OnTouchMove.Add({this, &MultiTouchController::OnTouchMove});
    touchNotifier->OnTouchUp.Add({this, &MultiTouchController::OnTouchUp});
    Init();
}

void MultiTouchController::Init() {
    Scale = targetTrasnform->LocalScale().x;
    pinch = {};
}

void MultiTouchController::OnTouchDown(Vec2 position, int finger) {
    if (!Object().IsActiveInHierarchy()) {
        return;
    }
    // The notifier marks a finger as down before it raises the event, so the count includes this
    // one.
    if (HasTwoFingers() && finger == 1) {
        const Vec2 first = touchNotifier->GetTouch(0);
        const Vec2 board = targetTrasnform->LocalPosition();
        isMultiTouch = true;
        pinch = {board, Scale, glm::distance(position, first), ((position + first) / 2.0f - board) / Scale};
    } else if (!HasTwoFingers() && finger == 0) {
        onSingleTouchDown(position);
    }
}

void MultiTouchController::OnTouchMove(Vec2 start, Vec2 current, int finger) {
    if (!Object().IsActiveInHierarchy()) {
        return;
    }
    if (HasTwoFingers() && finger == 1) {
        const float distance = glm::distance(current, touchNotifier->GetTouch(0));
        // Two fingers on one spot give no ratio to scale by.
        if (distance > 0 && pinch.distanceBetweenTouches > 0) {
            // Fingers that spread from 4 to 8 apart on a board of scale 2 give 8 * 2 / 4 = 4.
            Scale = distance * pinch.boardScale / pinch.distanceBetweenTouches;
        }
        targetTrasnform->SetLocalScale(Vec2(Scale));
        // The first part pans with finger 1. The second keeps the middle point in place while
        // scaling: from 2 to 4 with the middle at (2, 0), the board shifts by (-4, 0).
        targetTrasnform->SetLocalPosition(pinch.boardPosition + current - start +
                                          (pinch.boardScale - Scale) * pinch.midPosition);
    } else if (!HasTwoFingers() && finger == 0) {
        onSingleTouchMove(start, current);
    }
}

void MultiTouchController::OnTouchUp(Vec2 start, Vec2 current, int finger) {
    if (!Object().IsActiveInHierarchy()) {
        return;
    }
    if (isMultiTouch) {
        // The lifted finger is no longer counted, so after a pinch the remaining finger's lift is
        // not passed on as a single touch.
        isMultiTouch = touchNotifier->TouchCount() > 0;
    } else if (finger == 0) {
        onSingleTouchUp(start, current);
    }
}

} // namespace Kelmo
