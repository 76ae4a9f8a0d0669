/*
 * Keeps or discards the unfinished game, then goes to the museum at that game's picture. The stage
 * handed over by PausePopup at the opening is needed by both choices, which end in
 * moveToCollection; saving gets there only once its callback reports success.
 */
#include "Scripts/UI/Popups/SavePopup.h"

#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/UI/Popups/ConfirmPopup.h"
#include "Scripts/UI/Popups/PausePopup.h"

namespace Kelmo {

void SavePopup::OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) {
    // A return from the notice of a full disk brings no stage, so the one already held is kept for
    // another try.
    if (dynamic_cast<PausePopup*>(fromUI)) {
        const auto* given = std::any_cast<StageModelPtr>(&parameter);
        stage = given ? *given : nullptr;
    }
    UIFlow::Instance().SetBackKeyAction({this, &SavePopup::OnClickedBack});
}

void SavePopup::OnClickedBack() {
    UIFlow::Instance().Back(CloseMode::Disable);
}

void SavePopup::SaveAndMoveToCollection() {
    const auto onSaved = [this](bool hasSucceeded) {
        if (hasSucceeded) {
            moveToCollection();
        } else {
            ConfirmPopup::Show("Failed\nDisk full");
        }
    };
    Required(stage).SavePlaying({this, onSaved});
}

void SavePopup::UnsaveAndMoveToCollection() {
    Required(stage).UnsaveStage();
    moveToCollection();
}

void SavePopup::moveToCollection() {
    // This popup lies over the play screen, so it is taken off first and the museum then replaces
    // the play screen.
    UIFlow::Instance().Back(CloseMode::Disable);
    UIFlow::Instance().Replace<StageController>(OpenMode::Change, CloseMode::Disable, stage->MapNo().AsInt());
}

} // namespace Kelmo
