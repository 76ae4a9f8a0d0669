#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/Tween/TweenTracker.h"

namespace Kelmo {

class StageController;

/// The navigation buttons along the bottom. Each leaves only the home screen beneath the screen that it opens.
class MenuBarController : public Component {
public:
    /// The later of the two wins, also while the bar still slides. While the tutorial hides the buttons, `Show` hides
    /// the bar too, whoever calls it.
    void Show();
    void Hide();

    void LoadAllStage();
    void LoadSpeicalStage();
    void MoveToVisitorCollection();
    void MoveToShop();
    void OpenSettingPopup();
    void OpenGradeInfoPopup();

    // The buttons' pivots are at their left centre.
    Ref<SceneObject> allStageButton;
    Ref<SceneObject> speicalStageButton;
    Ref<SceneObject> visitorCollectionButton;
    Ref<SceneObject> settingButton;
    Ref<SceneObject> shopButton;
    /// Lies under the button of the current screen.
    Ref<SceneObject> backFocus;
    Ref<StageController> stageController;
    Ref<SceneObject> visitorBadge;
    Ref<Text> visitorCountText;
    Ref<SceneObject> rectTransform;

protected:
    void Awake() override;

private:
    Tween& SlideTo(float y);
    void ShowMuseum();
    void UpdateBadge();
    void UpdateFocus();
    void FocusOn(const SceneObject& button);

    bool isShown = false;
    TweenTracker slideTracker;
};

} // namespace Kelmo
