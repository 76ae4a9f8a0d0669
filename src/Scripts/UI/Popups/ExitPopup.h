#pragma once

#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

/// Asks whether to quit the game.
class ExitPopup : public Screen {
public:
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;
    void OnClickedYes();
    void OnClickedBack();
};

} // namespace Kelmo
