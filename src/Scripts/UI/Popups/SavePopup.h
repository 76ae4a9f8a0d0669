#pragma once

#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

class StageModel;

/// On the way from the pause popup to the museum, asks whether to keep the unfinished game.
class SavePopup : public Screen {
public:
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;

    void OnClickedBack();
    /// When the game cannot be written, says so and stays open.
    void SaveAndMoveToCollection();
    void UnsaveAndMoveToCollection();

private:
    void moveToCollection();

    std::shared_ptr<StageModel> stage;
};

} // namespace Kelmo
