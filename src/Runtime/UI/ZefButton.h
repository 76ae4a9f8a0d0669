#pragma once

#include "Runtime/UI/ButtonReaction.h"

namespace Kelmo {

/// Beside a button: makes it swell when pressed and settle when clicked, locks it, and reports the click.
class ZefButton : public Component, public ButtonReaction, public IPressHandler {
public:
    /// Raised with the name of whichever button was clicked.
    static Callbacks<const std::string&>& OnClicked();

    ZefButton() { onClickScaleUpRate = 1.1f; }

    void OnPointerDown(const PointerEvent& /*event*/) override { ShowPress(Object(), *button, true); }
    void OnPointerExit(const PointerEvent& /*event*/) override { ShowPress(Object(), *button, false); }

    /// The one on this object when it is not set.
    Ref<Button> button;
    /// The name of the button's object when it is empty.
    std::string buttonName;
    float onClickScaleDownTime = 0.1f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void React();

    TweenTracker pressTracker;
};

} // namespace Kelmo
