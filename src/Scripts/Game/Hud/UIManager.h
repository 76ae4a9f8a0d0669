#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Runtime/DB/ModelBinder.h"
#include "Runtime/Tween/TweenTracker.h"

namespace Kelmo {

class GameManager;
class HintButtonController;
class PiecePickerController;
class RestoreWingController;
class StageModel;
enum class AdsPlacement;

/// The play screen's heads-up display: the bars around the board, the row of buttons beneath it and the clear banner.
class UIManager : public Component {
public:
    /// Cells that a view button moves the view window.
    static constexpr int MOVE_COODINATE = 4;

    void Bind(std::shared_ptr<StageModel> model);
    void Unbind();
    /// The picture is cleared: its buttons and the restore offer go.
    void EndGame();

    void HideUI();
    void HideClearUI();
    Tween& PlayShowUI();
    Tween& PlayHideUI();
    Tween& PlayShowClearUI(Action<> onClick, bool isPerfect);

    void DisableAllButton();
    void HideButtons();
    void ShowMovingViewButtons();
    void HideMovingViewButtons() { ShowViewButtons(false, false); }
    void SetActiveGrade(bool isShown) { gradeLayer->SetActive(isShown); }

    /// One level of the input blocker.
    static void OpenDimmed(Color color);
    static void CloseDimmed();

    /// Flies a gem from a place in the world to the counter. Call it before the gem is counted.
    void TakeGem(Vec2 position);

    /// Does nothing unless a game is in play and at rest.
    void OpenPausePopup();
    void OpenRestartPopup();
    void ViewMoveRight() { MoveView(RIGHT); }
    void ViweMoveLeft() { MoveView(LEFT); }
    void ViewMoveUp() { MoveView(UP); }
    void ViewMoveDown() { MoveView(DOWN); }
    void OnClickedTopperButton();
    void OnClickedPieceButton();
    void OnClickedHintButton();
    void OnClickedSkipButton();

    Ref<GameManager> gameManager;
    Ref<PiecePickerController> picker;

    /// These four rest at the anchored position (0, 0) and slide out over the top or the bottom of the screen.
    Ref<SceneObject> headUI;
    Ref<SceneObject> bottomUI;
    Ref<SceneObject> clearHeadUI;
    Ref<SceneObject> clearBottomUI;
    Ref<Image> clearTitle;
    Ref<Button> displayButton;

    Ref<SceneObject> gradeLayer;
    std::vector<Ref<Image>> gradeStars;
    std::vector<Ref<SceneObject>> wings;
    Ref<Text> gemText;
    Ref<Image> gemIcon;
    Ref<Text> timeText;
    Ref<Button> pauseButton;
    Ref<Button> restartButton;
    Ref<RestoreWingController> restoreWing;

    Ref<SceneObject> middleUI;
    Ref<SceneObject> buttonUI;
    Ref<HintButtonController> hintButton;
    Ref<HintButtonController> skipButton;
    Ref<Image> hintLight;
    Ref<Image> UtilPieceImage;
    Ref<Button> utilPieceButton;
    Ref<Button> viewLeftButton;
    Ref<Button> viewRightButton;
    Ref<Button> viewUpButton;
    Ref<Button> viewDownButton;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    static constexpr Vec2Int LEFT{-1, 0}, RIGHT{1, 0}, DOWN{0, -1}, UP{0, 1};

    void OnFinishedIntro();
    void ShowGradeMarks();
    void ShowWings();
    void BindGemCounter();
    void ShowGemCount();
    void OnChangedControlBlock();
    bool CanPause() const;

    // The middle row: UIManagerButtons.cpp.
    void OpenMiddleRow();
    void ShowViewButtons(bool sideways, bool upAndDown);
    Vec2Int ViewAfterMove(Vec2Int direction) const;
    bool CanMoveView(Vec2Int direction) const;
    void MoveView(Vec2Int direction);
    void EnableViewButtons();
    void ShowPieceToggle();
    void ShowPieces();
    void ScheduleHintLight();
    void purchaseHint(AdsPlacement placement);
    void StartHint();

    std::shared_ptr<StageModel> stage;
    ModelBinder binder;
    TweenTracker hintLightTracker;
    TweenTracker barsSlide;
    TweenTracker clearBarsSlide;
    Action<> bannerAction;
    /// None while the clock is blank.
    std::optional<int> shownSeconds;
};

} // namespace Kelmo
