#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/DataMigration/DataMigrationUtil.h"
#include "Runtime/UI/Scripts/Group/RadioButtonGroup.h"
#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

class SoundManager;

/// The player's switches and display choices, which are saved as they change, and the links out of the game.
class SettingPopup : public Screen {
public:
    void Initialize() override;
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;

    void OnClickedCloseButton();
    void OnClickedExitGameButton();
    /// Explains the grades.
    void OpenInfo();
    void OpenTermOfUse();
    /// The maker's social page.
    void OnClickedSorvid();
    /// Asks for a review in the store.
    void EsterEgg();
    void OnClickedDataTransferButton();

    Ref<SoundManager> soundManager;
    Ref<CheckButtonWithChangeSprite> soundCheckButton;
    Ref<CheckButtonWithChangeSprite> bgmCheckButton;
    Ref<CheckButtonWithChangeSprite> hapticCheckButton;
    /// Numbers or letters on the target pixels.
    Ref<RadioButtonGroup> visibleCharacterOnBackType;
    /// Whether pieces show those marks too.
    Ref<RadioButtonGroup> isVisibleCharacterOnBlock;
    /// For the dialogues of the data transfer.
    Ref<CommonPopup> commonPopup;
    Ref<Text> versionText;

protected:
    /// Not `Awake`: the groups announce their choice when they wake, and that is no choice of the player's.
    void Start() override;

private:
    ZefUtil::DataMigration::DataMigrationUtil dataMigrator;
};

} // namespace Kelmo
