#pragma once

#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

class StageModel;

/// The menu of a game in play. Enter it over the play screen with the `shared_ptr<StageModel>` as its parameter.
class PausePopup : public Screen {
public:
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;

    void OnClickedCloseButton();
    void OnClickedSavePlayingButton() { OnClickedCloseButton(); }
    void OnClickedRestartButton();
    void OnClickedExitGameButton();
    void OnClickedStageListButton();

    Ref<SceneObject> collectionButton;

private:
    std::shared_ptr<StageModel> stage;
};

} // namespace Kelmo
