/*
 * Offers the ways out of a paused game. Closing the menu and going to the exit question both save
 * the game first, while a restart does not. The way to the picture list saves nothing here: it
 * hands the stage to SavePopup, where the player decides.
 */
#include "Scripts/UI/Popups/PausePopup.h"

#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/UI/Popups/ExitPopup.h"
#include "Scripts/UI/Popups/SavePopup.h"

namespace Kelmo {

void PausePopup::OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) {
    UIFlow::Instance().SetBackKeyAction({this, &PausePopup::OnClickedCloseButton});
    collectionButton->SetActive(true);
    // Only an entry from the play screen brings a stage. After a return from another screen, such
    // as the exit question, the one already held is kept.
    if (dynamic_cast<GameManager*>(fromUI)) {
        const auto* given = std::any_cast<StageModelPtr>(&parameter);
        stage = given ? *given : nullptr;
    }
}

void PausePopup::OnClickedCloseButton() {
    GameService::Instance().PlayingStage.Save();
    UIFlow::Instance().Back(CloseMode::Disable);
}

void PausePopup::OnClickedRestartButton() {
    UIFlow::Instance().Back(CloseMode::Disable);
    UIFlow::Instance().GetUI<GameManager>().Restart();
}

void PausePopup::OnClickedExitGameButton() {
    GameService::Instance().PlayingStage.Save();
    UIFlow::Instance().Enter<ExitPopup>(OpenMode::Change);
}

void PausePopup::OnClickedStageListButton() {
    UIFlow::Instance().Replace<SavePopup>(OpenMode::Overlap, CloseMode::Disable, stage);
}

} // namespace Kelmo
