#pragma once

#include "Engine/UI/Button.h"
#include "Runtime/Tween/TweenTracker.h"

namespace Kelmo {

/// What the three button reactions share: a press enlarges an object, and a click locks the button for a moment.
class ButtonReaction {
public:
    /// 1 is no scaling.
    float onClickScaleUpRate = 1.05f;
    /// In seconds; 0 is no lock.
    float disableTouchTimeAfterTouch = 0.5f;

protected:
    static void SetScale(SceneObject& object, float scale);

    /// Does nothing while the button is not interactable.
    void ShowPress(SceneObject& object, const Button& button, bool isPressed) const;
    void Lock(Button& button);
    /// Ends a lock now.
    void Unlock();

private:
    Ref<Button> locked;
    TweenTracker tracker;
};

} // namespace Kelmo
