/*
 * Answers a click by jumping to the enlarged scale and tweening back to 1, then locks the button
 * and raises a callback list shared by all instances.
 */
#include "Runtime/UI/ZefButton.h"

#include "Engine/Core/Registry.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo {
namespace {

struct ClickListeners {
    Callbacks<const std::string&> callbacks;
};

} // namespace

Callbacks<const std::string&>& ZefButton::OnClicked() {
    return Global<ClickListeners>().callbacks;
}

void ZefButton::Awake() {
    if (!button) {
        button = Object().RequireComponent<Button>();
    }
    button->onClick.Add({this, &ZefButton::React});
}

void ZefButton::OnDestroy() {
    pressTracker.Cancel();
    Unlock();
    ZefTween::Cancel(Object());
}

void ZefButton::React() {
    if (onClickScaleUpRate != 1) {
        // Drops the tween of an earlier click, which would otherwise compete with the new one over
        // the scale.
        pressTracker.Cancel();
        SetScale(Object(), onClickScaleUpRate);
        ZefTween::Scale(Object(), Vec2{1}, onClickScaleDownTime).SetTracker(pressTracker);
    }
    Lock(*button);
    OnClicked()(buttonName.empty() ? button->Object().name : buttonName);
}

} // namespace Kelmo
