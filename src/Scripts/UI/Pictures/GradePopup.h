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
    /// The close parameters toward the play screen, as `std::string`: with a game, or back to the one in progress.
    static constexpr std::string_view START = "start";
    static constexpr std::string_view BACK = "back";

    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;
    OnCloseUIResult OnClosedUI(IUIFlowObject* next, Action<> finishCallback, const std::any& parameter) override;

    /// Makes the next opening a restart over the play screen. The callback runs if a new game is started from it.
    void SetStartCallback(Action<const std::shared_ptr<StageModel>&> callback) { startCallback = std::move(callback); }

    void StartSaving();
    void StartNew() const { OfferPausedGame(false); }
    void OpenViewer() const;
    void Close();
    static void BackToStageList() { OpenMuseum(); }

    /// One for each of the grades 1, 2 and 3; a crown grade takes the last.
    std::vector<Ref<GradeButtonController>> gradeButtons;
    Ref<SceneObject> gradeButtonLayer;
    /// Holds the buttons that continue the paused game or start anew.
    Ref<SceneObject> savingLayer;
    Ref<SceneObject> zoomIcon;
    Ref<SceneObject> closeButton;

private:
    void ShowPicture(int mapNo);
    void OfferPausedGame(bool isOffered) const;
    void setEnabledLevels();
    void setBackKey();

    void OpenOverPlay(int mapNo);
    void OpenOverMuseum(int mapNo);
    void OpenAfterPopup(int mapNo);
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
