#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/UIFlow/Screen.h"

namespace Kelmo::ZefUtil::UI {

/// Asks for the back key once more, and quits when it comes.
class ExitPopup : public Screen {
public:
    void OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& /*parameter*/) override { Open(); }

    void Open();
    void Close();
    static void Exit();

    Ref<Text> titleText;
    Ref<Text> messageText;
    /// From an id to its text; the scene's translations unless set.
    std::function<std::string(std::string_view)> translator;
};

} // namespace Kelmo::ZefUtil::UI
