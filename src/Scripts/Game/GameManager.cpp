/*
 * Runs the life of the play screen: it wires up the board and the touches, loads or resumes a
 * picture on opening, and decides on closing whether the screen slides away or stays. `OnOpenedUI`
 * loads only when the parameter holds a picture and the caller is one of the screens that start a
 * game; otherwise it resumes the one in play. `OnClosedUI` goes by the screen being led to,
 * looking through a direct transition to its target.
 */
#include "Scripts/Game/GameManager.h"

#include "Runtime/Touch/TouchNotifier.h"
#include "Runtime/UIFlow/UIFlowAnimations.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/Controllers/ViewPools.h"
#include "Scripts/Game/Hud/UIManager.h"
#include "Scripts/Game/Hud/VisitorToastController.h"
#include "Scripts/UI/Effects/DirectTransitionController.h"
#include "Scripts/UI/Goods/GoodsDisplayManager.h"
#include "Scripts/UI/Home/HomeController.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/UI/Pictures/ClearPopup.h"
#include "Scripts/UI/Pictures/GradePopup.h"

namespace Kelmo {
namespace {

constexpr float OFF_STAGE_X = 1000;
constexpr float SLIDE_TIME = 0.5f;

/// The screen itself, or the one that a direct transition leads to.
const IUIFlowObject* DestinationOf(const IUIFlowObject* screen) {
    // For any other screen the cast gives null, and the screen counts as its own destination.
    const auto* transition = dynamic_cast<const DirectTransitionController*>(screen);
    return transition ? transition->Target() : screen;
}

} // namespace

void GameManager::Initialize() {
    Screen::Initialize();
    UIManager::CloseDimmed();
    CreateViewPools(board->Object());
    board->OnPutPiece.Add({this, &GameManager::OnPutPiece});
    board->OnComplete.Add({this, &GameManager::clearPuzzle});
    touchNotifier->OnTouchDown.Add({this, &GameManager::onTouchDown});
    touchNotifier->OnTouchMove.Add({this, &GameManager::onTouchMove});
    touchNotifier->OnTouchUp.Add({this, &GameManager::onTouchUp});
}

void GameManager::Deinitialize() {
    Screen::Deinitialize();
    touchNotifier->OnTouchDown.Remove({this, &GameManager::onTouchDown});
    touchNotifier->OnTouchMove.Remove({this, &GameManager::onTouchMove});
    touchNotifier->OnTouchUp.Remove({this, &GameManager::onTouchUp});
}

void GameManager::OnDestroy() {
    ClearViewPools();
}

void GameManager::OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) {
    GoodsDisplayManager::Instance().Disable();
    // The pointer form of `any_cast` gives null for an empty or differently typed parameter
    // instead of throwing, so a popup that closes without a picture falls through to the resume
    // path below.
    const auto* picture = std::any_cast<StageModelPtr>(&parameter);
    if (picture && IsAnyOf<StageController, DirectTransitionController, GradePopup, HomeController>(fromUI)) {
        uiManager->HideUI();
        uiManager->HideClearUI();
        board->Object().SetActive(true);
        board->Object().Parent()->SetActive(true);
        loadStage(*picture);
        visitorToast->StartCounting();
        if (IsAnyOf<HomeController>(fromUI)) {
            UIFlowAnimations::OpenSwipeHorizontal(Object(), OFF_STAGE_X, SLIDE_TIME);
        }
        return;
    }
    // Back from the grade popup without a new picture: `OnClosedUI` hid the HUD on the way there,
    // so it is played in again.
    if (IsAnyOf<GradePopup>(fromUI)) {
        board->Object().SetActive(true);
        Object().SetActive(true);
        Object().SetLocalPosition({0, 0});
        uiManager->PlayShowUI();
    }
    SetBackKey();
}

OnCloseUIResult GameManager::OnClosedUI(IUIFlowObject* fromUI, Action<> finishCallback, const std::any& /*parameter*/) {
    const IUIFlowObject* destination = DestinationOf(fromUI);
    // The clear popup and the next game both take over with the board still in view, so nothing
    // slides, the flow does not wait, and `finishCallback` is left uncalled.
    if (IsAnyOf<ClearPopup, GameManager>(destination)) {
        StopHud();
        return OnCloseUIResult::DoNotWait;
    }
    if (IsAnyOf<GradePopup>(fromUI)) {
        // A restart: the goods bar comes over the top of the screen, and would cut the head bar in half.
        uiManager->PlayHideUI();
        return OnCloseUIResult::DoNotWait;
    }
    // Only the way to `StageController`, straight or through a transition, empties the board and
    // stops the HUD; for other screens the pieces stay, hidden with the board. The test is made
    // now and kept as a bool, so the closure holds no pointer to the other screen.
    const auto leave = [this, finishCallback, isForGood = IsAnyOf<StageController>(destination)] {
        board->Object().SetActive(false);
        Object().SetActive(false);
        if (isForGood) {
            board->ClearBoard();
            StopHud();
        }
        finishCallback();
    };
    return UIFlowAnimations::CloseSwipeHorizontal(Object(), {this, leave}, OFF_STAGE_X, SLIDE_TIME);
}

void GameManager::StopHud() {
    uiManager->Unbind();
    visitorToast->StopCounting();
}

void GameManager::Restart() {
    // Handed to the popup as its start callback instead of being run here, so the pieces are still
    // on the board while the popup opens.
    const auto emptyBoard = [this] {
        board->ClearBoard();
        board->Object().SetActive(true);
    };
    UIFlow& flow = UIFlow::Instance();
    flow.GetUI<GradePopup>().SetStartCallback({this, emptyBoard});
    flow.Replace<GradePopup>(OpenMode::Change, CloseMode::None, stage->MapNo().AsInt());
}

void GameManager::SetBackKey() {
    if (!isCleared) {
        UIFlow::Instance().SetBackKeyAction({uiManager, &UIManager::OpenPausePopup});
    }
}

void GameManager::SetBoardClipped(bool isClipped) {
    board->SetMaskBackPixel(isClipped);
    board->SetEnabledMask(isClipped);
    // The pieces carry a mask setting of their own, so they must be switched together with the
    // board; `Picker` is the setting without the board's clipping.
    for (const auto& piece : stage->PieceListOnBoard()) {
        piece->Controller->SetMask(isClipped ? PlaceOfPiece::Board : PlaceOfPiece::Picker);
    }
}

} // namespace Kelmo
