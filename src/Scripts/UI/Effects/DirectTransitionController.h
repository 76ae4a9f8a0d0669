#pragma once

#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

class FrameEffectManager;

/// A screen with nothing on it, which leads from a cleared picture to the next screen through a fade to black.
class DirectTransitionController : public Screen {
public:
    /// Takes the current screen off the stack and leaves it visible; `ui` opens with `parameter` in the dark.
    void Repleace(Ref<IUIFlowObject> ui, std::any parameter = {});
    /// The screen that comes next; null once the fade has ended.
    IUIFlowObject* Target() const { return nextUI.Get(); }

    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;

    Ref<FrameEffectManager> frameEffectManager;

private:
    void OpenTarget();
    void ForgetTarget();

    Ref<IUIFlowObject> nextUI;
    std::any param;
};

} // namespace Kelmo
