#include "Scripts/UI/Effects/DirectTransitionController.h"

#include "Scripts/UI/Effects/FrameEffectManager.h"

namespace Kelmo {

void DirectTransitionController::Repleace(Ref<IUIFlowObject> ui, std::any parameter) {
    nextUI = std::move(ui);
    param = std::move(parameter);
    UIFlow::Instance().Replace(this, OpenMode::Overlap, CloseMode::None);
}

void DirectTransitionController::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& /*parameter*/) {
    // The play screen may still be sliding out at the darkest moment, and a busy flow drops requests.
    const auto openWhenFree = [this] {
        UIFlow::Instance().SubscribeOnceOnFinishedChangeUI({this, &DirectTransitionController::OpenTarget});
    };
    frameEffectManager->PlayFrameDimmedTween({this, openWhenFree})
        .SubscribeComplete({this, &DirectTransitionController::ForgetTarget});
}

void DirectTransitionController::OpenTarget() {
    UIFlow::Instance().Replace(nextUI, OpenMode::Change, CloseMode::Disable, param);
}

void DirectTransitionController::ForgetTarget() {
    nextUI = nullptr;
    param.reset();
}

} // namespace Kelmo
