#pragma once

#include "Runtime/UI/ButtonReaction.h"

namespace Kelmo {

/// Scales its own object while it is pressed, and locks `targetButton` after a click.
class ButtonReactionController : public Component, public ButtonReaction, public IPressHandler {
public:
    void OnPointerDown(const PointerEvent& /*event*/) override { ShowPress(Object(), *targetButton, true); }
    void OnPointerUp(const PointerEvent& /*event*/) override { ShowPress(Object(), *targetButton, false); }
    void OnPointerExit(const PointerEvent& /*event*/) override { ShowPress(Object(), *targetButton, false); }

    Ref<Button> targetButton;

protected:
    void Awake() override {
        targetButton->onClick.Add({this, [this] { Lock(*targetButton); }});
    }
    void OnDestroy() override { Unlock(); }
};

} // namespace Kelmo
