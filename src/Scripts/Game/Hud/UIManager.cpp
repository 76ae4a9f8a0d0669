/*
 * Ties the play screen's display to the stage being played. Bind connects stage variables to
 * methods that redraw one part each, while the clock is polled in Update. The middle row stays
 * hidden from Bind until the intro's end calls OnFinishedIntro. A change of IsControlBlock
 * switches the buttons, the picker and the back key together. After Unbind `stage` is null, which
 * methods that can still be called then have to test.
 */
#include "Scripts/Game/Hud/UIManager.h"

#include "Engine/Core/Log.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Hud/HintButtonController.h"
#include "Scripts/Game/Hud/RestoreWingController.h"
#include "Scripts/Game/Tutorial/TutorialView.h"
#include "Scripts/UI/Goods/GemEffectManager.h"
#include "Scripts/UI/Home/AttendanceManager.h"
#include "Scripts/UI/Home/AttendancePopup.h"
#include "Scripts/UI/Popups/PausePopup.h"
#include "Scripts/Util/DimmedManager.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

constexpr int FIRST_TIMED_GRADE = 3;
constexpr Vec2 GEM_CURVE_OFFSET{-100, 0};
constexpr float GEM_SPEED = 800;

} // namespace

void UIManager::Awake() {
    // Runs when a restore has been earned. The stage's SetPerfectForced goes along as the callback
    // of ReplaceWrongPiece.
    const auto restorePerfect = [this] {
        gameManager->ReplaceWrongPiece({stage.get(), &StageModel::SetPerfectForced});
    };
    restoreWing->OnFinishedRestore.Add({this, restorePerfect});
}

// The old bindings go before `stage` is replaced, because their handlers read it.
void UIManager::Bind(std::shared_ptr<StageModel> model) {
    binder.ClearBinding();
    stage = std::move(model);
    binder.BindModelToController(stage->IsEnabledPiece(), {this, &UIManager::ShowPieceToggle}, true);
    binder.BindModelToController(stage->ViewCoordinate(), {this, &UIManager::EnableViewButtons}, true);
    binder.BindModelToController(stage->Grade(), {this, &UIManager::ShowGradeMarks}, true);
    binder.BindModelToController(stage->MoveCount(), {this, &UIManager::ShowWings}, true);
    binder.BindModelToController(stage->IsControlBlock, {this, &UIManager::OnChangedControlBlock}, true);
    // Back to the normal number of pieces for a hint, since OnClickedSkipButton raises it.
    stage->LeftPieceForHint.SetAsInt(stage->CountOfHintPiece());

    // Forgets the last game's second. Otherwise a new game that begins at the same number would
    // leave the text blank.
    shownSeconds.reset();
    timeText->SetText({});
    timeText->Object().SetActive(stage->Grade().AsInt() >= FIRST_TIMED_GRADE);

    DisableAllButton();
    BindGemCounter();
    // A free hint has no price to show.
    hintButton->ActiveIcon(!TutorialView::IsFreeHint());
    skipButton->ActiveIcon(!TutorialView::IsFreeHint());
    restoreWing->Bind(stage);
    // With a DirectTransitionLevel of 5, the button appears from 6 cleared levels on.
    restartButton->Object().SetActive(GameService::Constant().DirectTransitionLevel.AsInt() <
                                      GameService::Instance().CleardLevelCount.AsInt());

    // GameManager::loadStage empties this list before it calls Bind, so the handler is there once.
    gameManager->OnFinishedLoadTween.Add({this, &UIManager::OnFinishedIntro});
    ScheduleHintLight();
}

// The stage is released last, after the bindings and the restore offer that use it have been cut
// off.
void UIManager::Unbind() {
    binder.ClearBinding();
    restoreWing->Unbind();
    hintLightTracker.Cancel();
    stage.reset();
}

void UIManager::EndGame() {
    DisableAllButton();
    restoreWing->Unbind();
}

void UIManager::OnFinishedIntro() {
    OpenMiddleRow();
    if (TutorialView::IsPossiblePopup(*stage->MapValue) && AttendanceManager::Instance().Attendance()) {
        UIFlow::Instance().Enter<AttendancePopup>(OpenMode::Overlap);
    }
}

void UIManager::ShowGradeMarks() {
    const GradeValue& grade = *stage->GradeValue;
    // With a MarkCount of 2 the images at index 0 and 1 are shown and the rest are hidden.
    for (int index = 0; const auto& mark : gradeStars) {
        mark->sprite = grade.GetMarkSprite();
        mark->Object().SetActive(index++ < grade.MarkCount.AsInt());
    }
}

void UIManager::ShowWings() {
    for (const auto& wing : wings) {
        wing->SetActive(stage->IsPerfectOnPlying());
    }
}

void UIManager::BindGemCounter() {
    const PlayingStageEntity& game = *stage->PlayingStageEntity;
    const int total = game.TotalGem.AsInt();
    gemText->Object().SetActive(total != 0);
    gemIcon->Object().SetActive(total != 0);
    // A picture without gems shows no counter and needs no binding.
    if (total == 0) {
        return;
    }
    // Copies the total, because the binding calls this long after the method has returned.
    const auto showIcon = [total](Image& icon, IVariableReadOnly& earned) {
        const ResourceManager& resources = ResourceManager::Instance();
        icon.sprite = earned.AsInt() == total ? resources.CheckBoxOn : resources.CheckBoxOff;
    };
    ShowGemCount();
    binder.BindModelToController(game.EarnedGem, {gemIcon, showIcon}, true);
}

void UIManager::ShowGemCount() {
    // A gem may land after Unbind has released the stage.
    if (stage) {
        const PlayingStageEntity& game = *stage->PlayingStageEntity;
        gemText->SetText(fmt::format("{}/{}", game.EarnedGem.AsInt(), game.TotalGem.AsInt()));
    }
}

// The flight is given the count before this gem, and an added 1. When it ends, ShowGemCount writes
// the count as it then stands, which corrects a number left by a late gem.
void UIManager::TakeGem(Vec2 position) {
    const PlayingStageEntity& game = *stage->PlayingStageEntity;
    // Each gem writes its own number as it lands, and one that set out earlier may land later.
    GemEffectManager::Instance()
        .TakeGoods(game.EarnedGem.AsInt(), 1, position, ResourceManager::Instance().IconDia, gemIcon->Object(), gemText,
                   GEM_CURVE_OFFSET, GEM_SPEED, "{0}/" + game.TotalGem.AsString())
        .SubscribeComplete({this, &UIManager::ShowGemCount});
}

void UIManager::Update() {
    if (!stage || !gameManager->IsLoaded() || stage->Grade().AsInt() < FIRST_TIMED_GRADE) {
        return;
    }
    // An empty `shownSeconds` differs from every number, so the first second is written even when
    // it is 0. After that the text is set once per change and not on each frame.
    if (const int seconds = stage->PlayingStageEntity->GetCurrentTime(); seconds != shownSeconds) {
        shownSeconds = seconds;
        timeText->SetText(std::to_string(seconds));
    }
}

// A lock also brings hidden pieces back into view and empties the back key's action; the release
// lets the game manager set that action again.
void UIManager::OnChangedControlBlock() {
    const bool isLocked = stage->IsControlBlock.AsBool();
    if (isLocked) {
        ShowPieces();
        UIFlow::Instance().SetBackKeyAction({});
    } else {
        gameManager->SetBackKey();
    }
    picker->SetInteractable(!isLocked);
    // The view buttons are left out of the loop below because they depend on the window's position
    // as well as on the lock.
    EnableViewButtons();
    for (const auto& button : {utilPieceButton, pauseButton, restartButton, hintButton->button, skipButton->button}) {
        button->SetInteractable(!isLocked);
    }
}

void UIManager::OpenDimmed(Color color) {
    DimmedManager::Instance().Enable(color);
}

void UIManager::CloseDimmed() {
    DimmedManager::Instance().Disable();
}

// The stage is tested first, since the later tests read it. The blocker test also rules out the
// intro and a running rewarded ad.
bool UIManager::CanPause() const {
    return stage && gameManager->IsCurrent() && !gameManager->IsCleared() && !stage->IsControlBlock.AsBool() &&
           !gameManager->tutorialView->IsTeaching() && !UIFlow::Instance().IsMoving() &&
           !DimmedManager::Instance().IsEnabled() && !AdsManager::Instance().IsShowingAds();
}

void UIManager::OpenPausePopup() {
    if (CanPause()) {
        UIFlow::Instance().Enter<PausePopup>(OpenMode::Overlap, stage);
    }
}

void UIManager::OpenRestartPopup() {
    gameManager->Restart();
}

void UIManager::OnApplicationPause(bool isPaused) {
    // Sending the app to the background pauses the game, under the same conditions as the button.
    if (isPaused) {
        OpenPausePopup();
    }
}

void UIManager::OnApplicationQuit() {
    if (stage && stage->IsControlBlock.AsBool() && gameManager->IsCurrent()) {
        Log::Warning("[Warning] Block Is Moving");
    }
}

} // namespace Kelmo
