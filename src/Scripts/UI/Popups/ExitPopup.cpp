/*
 * Quits the app on a yes; the back button and the back key share one method that returns to the
 * previous screen.
 */
#include "Scripts/UI/Popups/ExitPopup.h"

namespace Kelmo::Oradel::UI {

void ExitPopup::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& /*parameter*/) {
    UIFlow::Instance().SetBackKeyAction({this, &ExitPopup::OnClickedBack});
}

void ExitPopup::OnClickedYes() {
    UIFlow::Instance().QuitApp();
}

void ExitPopup::OnClickedBack() {
    UIFlow::Instance().Back(CloseMode::Disable);
}

} // namespace Kelmo::Oradel::UI
