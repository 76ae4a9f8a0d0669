/*
 * Slides the navigation bar in and out, swaps screens through `UIFlow`, and keeps the ticket badge
 * and the focus marker up to date. `Awake` subscribes both displays to their sources and parks the
 * bar hidden; after that `isShown` records the last state asked for, so repeated calls to `Show`
 * or `Hide` change nothing. The buttons for stages load them first and then bring up the museum,
 * while the others go straight to their screen.
 */
#include "Scripts/UI/Home/MenuBarController.h"

#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Game/Tutorial/TutorialView.h"
#include "Scripts/UI/Goods/ShopController.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/UI/Pictures/GradeInfoPopup.h"
#include "Scripts/UI/Popups/SettingPopup.h"
#include "Scripts/UI/Visitors/VisitorCollectionController.h"

namespace Kelmo {
namespace {

constexpr float HIDDEN_Y = -100;
constexpr float SLIDE_TIME = 0.3f;

// A request made while the flow is still moving is dropped, not queued. Covered screens go first,
// so the replaced one does not leave a pile beneath it.
template <class T>
void SwitchTo() {
    UIFlow& flow = UIFlow::Instance();
    if (!flow.IsMoving()) {
        flow.DropCoveredScreens();
        flow.Replace<T>(OpenMode::Change, CloseMode::Disable);
    }
}

} // namespace

void MenuBarController::Awake() {
    const GoodsService& goods = GameService::Goods();
    goods.NormalGachaTicket->Amount.Subscribe({this, &MenuBarController::UpdateBadge});
    goods.VIPGachaTicket->Amount.Subscribe({this, &MenuBarController::UpdateBadge}, true);
    UIFlow::Instance().OnFinishChangeUI.Add({this, &MenuBarController::UpdateFocus});
    // Matches the initial `isShown` of false, and gives the first `Show` a place to slide up from.
    rectTransform->SetAnchoredPosition({0, HIDDEN_Y});
    Object().SetActive(false);
}

void MenuBarController::Show() {
    if (TutorialView::IsHideButtons()) {
        Hide();
    } else if (!std::exchange(isShown, true)) {
        SlideTo(0);
        Object().SetActive(true);
    }
}

void MenuBarController::Hide() {
    if (std::exchange(isShown, false)) {
        // The object stays active until the slide is over; otherwise the bar would vanish at once.
        SlideTo(HIDDEN_Y).SubscribeComplete({this, [this] { Object().SetActive(false); }});
    }
}

// Starts from where the bar stands, so turning round midway does not jump: hiding at y = -40 runs
// from -40 to -100, still in 0.3 s. Both directions share the tracker, so a new slide ends the old
// one.
Tween& MenuBarController::SlideTo(float y) {
    slideTracker.Cancel();
    return ZefTween::Value(rectTransform->AnchoredPosition().y, y, SLIDE_TIME)
        .SubscribeUpdate({this, [this](Vec4 value) { rectTransform->SetAnchoredPosition({0, value.x}); }})
        .SetTracker(slideTracker);
}

void MenuBarController::LoadAllStage() {
    stageController->LoadAllStage(true);
    ShowMuseum();
}

void MenuBarController::LoadSpeicalStage() {
    stageController->LoadSpeicalStage(true);
    ShowMuseum();
}

void MenuBarController::ShowMuseum() {
    if (!stageController->IsCurrent()) {
        SwitchTo<StageController>();
    }
    // Needed when the museum is already open: no screen changes then, yet the focus may have to
    // move between the two stage buttons.
    UpdateFocus();
}

void MenuBarController::MoveToVisitorCollection() {
    SwitchTo<VisitorCollectionController>();
}

void MenuBarController::MoveToShop() {
    SwitchTo<ShopController>();
}

void MenuBarController::OpenSettingPopup() {
    SwitchTo<SettingPopup>();
}

void MenuBarController::OpenGradeInfoPopup() {
    UIFlow::Instance().Enter<GradeInfoPopup>(OpenMode::Overlap);
}

void MenuBarController::UpdateBadge() {
    const GoodsService& goods = GameService::Goods();
    // Widened before adding, so two large amounts cannot overflow an int.
    const int64_t tickets = int64_t{goods.NormalGachaTicket->Amount.AsInt()} + goods.VIPGachaTicket->Amount.AsInt();
    visitorBadge->SetActive(tickets > 0);
    visitorCountText->SetText(std::to_string(tickets));
}

// On a screen that is not listed here, the marker stays where it was.
void MenuBarController::UpdateFocus() {
    const IUIFlowObject* current = UIFlow::Instance().CurrentUI();
    if (IsAnyOf<StageController>(current)) {
        FocusOn(stageController->IsLoadAllStage() ? *allStageButton : *speicalStageButton);
    } else if (IsAnyOf<ShopController>(current)) {
        FocusOn(*shopButton);
    } else if (IsAnyOf<SettingPopup>(current)) {
        FocusOn(*settingButton);
    } else if (IsAnyOf<VisitorCollectionController>(current)) {
        FocusOn(*visitorCollectionButton);
    }
}

void MenuBarController::FocusOn(const SceneObject& button) {
    backFocus->SetWorldPosition(button.WorldPosition() + Vec2{button.Size().x / 2, 0});
}

} // namespace Kelmo
