/*
 * Scales an object while it is pressed, and suspends a button until a tracked delay resumes it.
 */
#include "Runtime/UI/ButtonReaction.h"

#include "Runtime/Tween/ZefTween.h"

namespace Kelmo {

void ButtonReaction::SetScale(SceneObject& object, float scale) {
    object.SetLocalScale(Vec2{scale});
    object.scaleZ = 0;
}

void ButtonReaction::ShowPress(SceneObject& object, const Button& button, bool isPressed) const {
    if (button.IsInteractable() && onClickScaleUpRate != 1) {
        // Release sets the scale to 1, not to what it was before the press.
        SetScale(object, isPressed ? onClickScaleUpRate : 1);
    }
}

void ButtonReaction::Lock(Button& button) {
    if (disableTouchTimeAfterTouch <= 0) {
        return;
    }
    // Ends an earlier lock first, so that its timer cannot resume the button in the middle of the
    // new one.
    Unlock();
    locked = button;
    button.Suspend();
    ZefTween::Delay(disableTouchTimeAfterTouch).SetTracker(tracker).SubscribeComplete({&button, &Button::Resume});
}

void ButtonReaction::Unlock() {
    tracker.Cancel();
    if (const auto button = std::exchange(locked, nullptr)) {
        button->Resume();
    }
}

} // namespace Kelmo
