/*
 * Ties a screen to the flow's registry from `Initialize` to `Deinitialize`; the default close
 * never uses the finish callback.
 */
#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

void Screen::Initialize() {
    Object().SetActive(false);
    UIFlow::Instance().RegisterUI(*this);
}

void Screen::Deinitialize() {
    UIFlow::Instance().UnregisterUI(*this);
}

OnCloseUIResult Screen::OnClosedUI(IUIFlowObject* /*fromUI*/, Action<> /*finishCallback*/,
                                   const std::any& /*parameter*/) {
    return OnCloseUIResult::DoNotWait;
}

} // namespace Kelmo
