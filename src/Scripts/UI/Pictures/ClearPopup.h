#pragma once

#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Runtime/DB/Variable/Scalars.h"
#include "Runtime/Tween/TweenTracker.h"
#include "Scripts/UI/Pictures/GradeMarkController.h"
#include "Scripts/UI/Pictures/StageViewController.h"

namespace Kelmo {

class ConfettiManager;
class MapValue;

/// Shows what a clear has earned while the museum unveils the picture. Its parameter is a `ClearParam`. The gems are
/// the player's already; they fly to the goods bar when it closes.
class ClearPopup : public StageViewController {
public:
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;
    OnCloseUIResult OnClosedUI(IUIFlowObject* next, Action<> finishCallback, const std::any& parameter) override;

    void OnClickedNext() const;
    void RestartStage() const;
    void MoveToStageList() const;
    void Share() const;

    Ref<Image> TitleImage;
    Ref<ConfettiManager> confetti;
    /// Holds the icon and the text.
    Ref<SceneObject> gemLayer;
    Ref<SceneObject> gemIcon;
    Ref<Text> gemText;
    Ref<GradeMarkController> gradeMark;
    Ref<SceneObject> completeGraph;
    Ref<Slider> completeSlider;
    Ref<Text> completeCounterText;
    Ref<SceneObject> homeButton;
    Ref<SceneObject> restartButton;
    Ref<SceneObject> shareButton;

private:
    void ShowResult(int grade, bool isPerfect) const;
    void ShowProgress() const;
    void ShowButtons() const;
    void checkQuest(bool isPerfect, int grade);
    void PlayCeremony(int grade);
    void moveToNext() const;
    void takeGem() const;

    std::shared_ptr<MapValue> mapValue;
    EncryptedIntVariable rewardGem;
    /// The ceremony, and the wait until the popup rises in its long form.
    TweenTracker tweenTracker;
    TweenTracker riseTracker;
};

} // namespace Kelmo
