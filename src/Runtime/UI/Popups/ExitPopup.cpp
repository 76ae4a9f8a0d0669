/*
 * Fills the two texts, shows the popup and gives the back key an action that quits the
 * application.
 */
#include "Runtime/UI/Popups/ExitPopup.h"

#include "Engine/Scene/Application.h"
#include "Runtime/Translate/TranslateManager.h"

namespace Kelmo::ZefUtil::UI {

void ExitPopup::Open() {
    if (!translator) {
        translator = &TranslateManager::GetText;
    }
    titleText->SetText(translator("exit"));
    messageText->SetText(translator("exit_again"));
    Object().SetActive(true);
    UIFlow::Instance().SetBackKeyAction(&ExitPopup::Exit);
}

void ExitPopup::Close() {
    // The flow steps back only while this popup is its current screen.
    if (IsCurrent()) {
        UIFlow::Instance().Back(CloseMode::Disable);
    }
    Object().SetActive(false);
}

void ExitPopup::Exit() {
    Application::Quit();
}

} // namespace Kelmo::ZefUtil::UI
