/*
 * Handles the row of buttons beneath the board: moving the view window, showing or hiding the
 * pieces, and getting hints. The view and piece buttons just write a stage variable, and the
 * bindings made in Bind redraw the buttons from it. Hint and skip share purchaseHint, which
 * settles the payment and goes on to StartHint at once or after an ad. StartHint then decides
 * whether the hint button gives way to the skip button.
 */
#include "Runtime/Translate/TranslateManager.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Hud/HintButtonController.h"
#include "Scripts/Game/Hud/RewardedAd.h"
#include "Scripts/Game/Hud/UIManager.h"
#include "Scripts/Game/Tutorial/TutorialView.h"
#include "Scripts/UI/Popups/ConfirmPopup.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

constexpr float POP_TIME = 0.3f;
constexpr Vec2 MIRRORED{-1, 1};
/// Seconds for the hint light to go once through the hues.
constexpr float GLOW_PERIOD = 3;
/// More than any view window holds.
constexpr int PIECES_PER_SKIP = 99;

// Sets the starting scale at once, so that the object isn't seen at full size before the tween
// begins.
void PopIn(SceneObject& object, Vec2 to = {1, 1}, Vec2 from = {0, 0}) {
    object.SetLocalScale(from);
    ZefTween::Scale(object, to, POP_TIME).SetEase(EaseType::OutBack);
}

void Flip(BoolVariable& value) {
    value.SetAsBool(!value.AsBool());
}

} // namespace

void UIManager::OpenMiddleRow() {
    middleUI->SetActive(true);
    buttonUI->SetActive(true);
    ShowMovingViewButtons();
    hintButton->Object().SetActive(true);
    UtilPieceImage->Object().SetActive(true);

    PopIn(skipButton->Object());
    PopIn(hintButton->Object());
    PopIn(UtilPieceImage->Object());
    PopIn(viewLeftButton->Object());
    PopIn(viewRightButton->Object());
    // The target scale keeps x at -1; the default target would turn these two the other way round.
    PopIn(viewDownButton->Object(), MIRRORED);
    PopIn(viewUpButton->Object(), MIRRORED);
    PopIn(*middleUI, {1, 1}, {1, 0});
}

void UIManager::DisableAllButton() {
    UtilPieceImage->Object().SetActive(false);
    buttonUI->SetActive(false);
    middleUI->SetActive(false);
}

void UIManager::HideButtons() {
    HideMovingViewButtons();
    hintButton->Object().SetActive(false);
    skipButton->Object().SetActive(false);
}

// Shows the buttons of an axis only when ListViewSize is above 1 on it.
void UIManager::ShowMovingViewButtons() {
    const VectorIntVariable& windows = stage->MapValue->ListViewSize;
    ShowViewButtons(windows.X() > 1, windows.Y() > 1);
}

void UIManager::ShowViewButtons(bool sideways, bool upAndDown) {
    viewLeftButton->Object().SetActive(sideways);
    viewRightButton->Object().SetActive(sideways);
    viewUpButton->Object().SetActive(upAndDown);
    viewDownButton->Object().SetActive(upAndDown);
}

// Clamps the step to the picture. With a width of 20 and a window of 8 the last position is 12, so
// a step right from 10 stops at 12 and not at 14. The maximum with 0 serves a picture smaller than
// the window, where the upper limit would otherwise fall below the lower one.
Vec2Int UIManager::ViewAfterMove(Vec2Int direction) const {
    const Vec2Int last = glm::max(stage->Size().AsVector() - stage->ViewSize(), 0);
    return glm::clamp(stage->ViewCoordinate().AsVector() + direction * MOVE_COODINATE, Vec2Int{}, last);
}

// At an edge the clamped step leads back to the present position, so the answer is false.
bool UIManager::CanMoveView(Vec2Int direction) const {
    return !stage->IsControlBlock.AsBool() && ViewAfterMove(direction) != stage->ViewCoordinate().AsVector();
}

void UIManager::MoveView(Vec2Int direction) {
    if (CanMoveView(direction)) {
        // The binding on ViewCoordinate then calls EnableViewButtons, which updates all four
        // buttons for the new position.
        stage->ViewCoordinate().SetAsVector(ViewAfterMove(direction));
    }
}

void UIManager::EnableViewButtons() {
    viewLeftButton->SetInteractable(CanMoveView(LEFT));
    viewRightButton->SetInteractable(CanMoveView(RIGHT));
    viewUpButton->SetInteractable(CanMoveView(UP));
    viewDownButton->SetInteractable(CanMoveView(DOWN));
}

void UIManager::OnClickedTopperButton() {
    Flip(stage->IsEnabledTopper());
}

void UIManager::OnClickedPieceButton() {
    Flip(stage->IsEnabledPiece());
}

void UIManager::ShowPieceToggle() {
    const ResourceManager& resources = ResourceManager::Instance();
    UtilPieceImage->sprite = stage->IsEnabledPiece().AsBool() ? resources.ButtonPieceOn : resources.ButtonPieceOff;
}

void UIManager::ShowPieces() {
    if (!stage->IsEnabledPiece().AsBool()) {
        stage->IsEnabledPiece().SetAsBool(true);
    }
}

// The delay and the glow share one tracker, so a single Cancel stops whichever is running. Calling
// this again puts the light out and starts the wait from the beginning.
void UIManager::ScheduleHintLight() {
    const auto glow = [this] {
        hintLight->Object().SetActive(true);
        ZefTween::Rainbow(hintLight, GLOW_PERIOD, 1).SetRepeatForever().SetTracker(hintLightTracker);
    };
    hintLightTracker.Cancel();
    hintLight->Object().SetActive(false);
    ZefTween::Delay(GameService::Constant().HintGlowAnimationStartTime.AsFloat())
        .SubscribeComplete({this, glow})
        .SetTracker(hintLightTracker);
}

void UIManager::OnClickedHintButton() {
    purchaseHint(AdsPlacement::Hint);
}

void UIManager::OnClickedSkipButton() {
    // Raised before the payment, so that the number is in place whenever StartHint runs, be it at
    // once or after an ad.
    stage->LeftPieceForHint.SetAsInt(PIECES_PER_SKIP);
    purchaseHint(AdsPlacement::Skip);
}

// Looks for something to place before it takes payment, so an empty picker costs nothing. A big
// map then gets a notice, as moving the window may bring other pieces.
void UIManager::purchaseHint(AdsPlacement placement) {
    ShowPieces();
    if (picker->GetPickerCount() <= 0) {
        if (stage->IsBigMap()) {
            // Free hints are tested first: the `||` then skips BuyByGoods, and no hint or gold is
            // spent.
            ConfirmPopup::Show(TranslateManager::GetText("fail_hint_move"));
        }
    } else if (TutorialView::IsFreeHint() || HintButtonController::BuyByGoods()) {
        StartHint();
    } else {
        // No failure handler is needed, because nothing has been paid yet.
        WatchRewardedAd(placement, {this, &UIManager::StartHint});
    }
}

void UIManager::StartHint() {
    // Holds its own reference to the stage, since Unbind may release the member before the hint
    // ends. With a SkipCount of 3, the third hint swaps the buttons.
    const auto offerSkip = [this, game = stage] {
        if (game->CountOfUsingHint >= game->GradeValue->SkipCount.AsInt()) {
            hintButton->Object().SetActive(false);
            skipButton->Object().SetActive(true);
        }
    };
    gameManager->playHint({this, offerSkip});
}

} // namespace Kelmo
