/*
 * Shows a message and closes on its button or the back key.
 */
#include "Scripts/UI/Popups/ConfirmPopup.h"

namespace Kelmo {

void ConfirmPopup::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& parameter) {
    UIFlow::Instance().SetBackKeyAction({this, &ConfirmPopup::OnClickedConfirm});
    if (parameter.has_value()) {
        // The parameter has to hold a std::string; another type makes the cast throw.
        messageText->SetText(std::any_cast<const std::string&>(parameter));
    }
}

void ConfirmPopup::OnClickedConfirm() {
    UIFlow::Instance().Back(CloseMode::Disable);
}

} // namespace Kelmo
