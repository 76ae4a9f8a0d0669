#pragma once

#include "Scripts/UI/Pictures/GradeButtonController.h"
#include "Scripts/UI/Pictures/StageViewController.h"

namespace Kelmo {

class StageModel;

/// Starts a game of a picture: a new one at the grade chosen, or the paused one. Its parameter is the picture's number.
class GradePopup : public StageViewController {
public:
    /// Seconds from a start button to the play screen.
    static constexpr float TransitionTimeFromStage = 0.5f;

    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;
    OnCloseUIResult OnClosedUI(IUIFlowObject* next, Action<> finishCallback, const std::any& parameter) override;

    /// Makes the next opening a restart over the play screen. The callback runs if a new game is started from it.
    void SetStartCallback(Action<const std::shared_ptr<StageModel>&> callback) { startCallback = std::move(callback); }

    void StartSaving();
    void StartNew() const { setEnabledSavingButton(false); }
    void OpenViewer() const;
    void Close();
    static void BackToStageList() { OpenMuseum(); }

    /// One for each of the grades 1, 2 and 3; a crown grade takes the last.
    std::vector<Ref<GradeButtonController>> gradeButtons;
    Ref<SceneObject> gradeButtonLayer;
    /// Offered in place of the grades for a paused game: continue it, or start anew.
    Ref<SceneObject> savingCaption;
    Ref<SceneObject> savingButton;
    Ref<SceneObject> newButton;
    Ref<SceneObject> zoomIcon;
    Ref<SceneObject> closeButton;

private:
    void ShowPicture(int mapNo);
    void setEnabledSavingButton(bool isOffered) const;
    void setEnabledLevels();
    /// What the button of a locked grade does instead of starting it; empty for an open one.
    Action<int> RefusalOf(int gradeIndex) const;
    int GradeAt(int gradeIndex) const;
    void setBackKey();

    void OpenOverPlay(int mapNo);
    void OpenOverMuseum(int mapNo);
    void OpenAfterPopup(int mapNo);
    void FocusMuseum(int mapNo, float time) const;
    OnCloseUIResult CloseToMuseum(Action<> finishCallback);
    OnCloseUIResult CloseToPlay(Action<> finishCallback, const std::any& parameter);

    void startGame(int gradeIndex);
    void loggingStart(int level) const;
    void LeaveFor(std::shared_ptr<StageModel> stage);
    static void playFrameTween(bool isBigMap);

    std::shared_ptr<MapValue> mapValue;
    Action<const std::shared_ptr<StageModel>&> startCallback;
};

} // namespace Kelmo
