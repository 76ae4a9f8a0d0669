/*
 * Presents a cleared picture: opening reads the result, fills the labels, checks the quest and
 * starts the unveiling in the museum, and closing sends off the gems and ends whatever still runs.
 * Opening sets mapValue and rewardGem, which the button handlers and the closing rely on. Two
 * trackers keep the ceremony and the delayed rise apart, because closing treats them differently.
 */
#include "Scripts/UI/Pictures/ClearPopup.h"

#include "Engine/Core/Required.h"
#include "Engine/Host/Host.h"
#include "Engine/Host/ISystem.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Game/ClearParam.h"
#include "Scripts/Game/PerfectQuest.h"
#include "Scripts/Game/Tutorial/TutorialView.h"
#include "Scripts/UI/Effects/ConfettiManager.h"
#include "Scripts/UI/Goods/GemEffectManager.h"
#include "Scripts/UI/Goods/GoodsDisplayManager.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/UI/Pictures/LevelCompletePopup.h"
#include "Scripts/UI/Pictures/SharePageMaker.h"
#include "Scripts/UI/Popups/ConfirmPopup.h"
#include "Scripts/Util/DimmedManager.h"

namespace Kelmo {
namespace {

constexpr float CONFETTI_TIME = 5;
/// In the long ceremony: until the artwork has flown onto its wall.
constexpr float RISE_DELAY = 1.9f;
constexpr float QUEST_NOTICE_DELAY = 0.5f;
constexpr float GEM_SPEED = 850;

} // namespace

void ClearPopup::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& parameter) {
    GoodsDisplayManager::Instance().Enable();
    // On a return the popup is filled already; going on would log the clear and play the ceremony
    // a second time.
    if (UIFlow::Instance().IsReturning()) {
        return;
    }
    const auto& clear = std::any_cast<const ClearParam&>(parameter);
    GameService::Instance().UpdateMarkCount();
    mapValue = GameService::Instance().FindMap(clear.no);
    rewardGem.SetAsInt(clear.rewardGem);
    // The map is checked here once; the methods called later dereference mapValue directly.
    const bool isPerfect = Required(mapValue).Entity().IsPerfectOnLastGame;

    ShowResult(clear.grade, isPerfect);
    ShowProgress();
    ShowButtons();
    checkQuest(isPerfect, clear.grade);
    Analytics::Event("ClearStage", clear.ToEventData());
    PlayCeremony(clear.grade);
}

void ClearPopup::ShowResult(int grade, bool isPerfect) const {
    TitleImage->sprite = TranslateManager::GetSprite(isPerfect ? "sprite_perfect" : "sprite_clear");
    TitleImage->SetNativeSize();
    gradeMark->SetGrade(grade, isPerfect);
    gemText->SetText(rewardGem.AsString());
    gemLayer->SetActive(rewardGem.AsInt() > 0);
}

void ClearPopup::ShowProgress() const {
    const StageEntity& progress = mapValue->Entity();
    const int completeCount = progress.CompleteCount();
    const int count = mapValue->GradeList.Count();
    // A picture with a single grade has no progress to show. With three grades, 2 of 3 shows the
    // graph, and 3 of 3 shows it only on the clear that completes them.
    completeGraph->SetActive(count != 1 && (progress.IsFirstCompleteLevel || completeCount != count));
    // The lower bound of 1 keeps an empty grade list from dividing by zero.
    completeSlider->SetValue(static_cast<float>(completeCount) / static_cast<float>(std::max(count, 1)));
    completeCounterText->SetText(fmt::format("{} / {}", completeCount, count));
}

void ClearPopup::ShowButtons() const {
    // While a first completion or a floor animation is still due, home and restart stay hidden, so
    // that Next leads on to it.
    const bool hasMoreToShow = mapValue->Entity().IsFirstCompleteLevel || mapValue->GetFloor()->IsNeedCompleteAnimation;
    const bool mayLeave = !hasMoreToShow && !TutorialView::IsHideButtons();
    homeButton->SetActive(mayLeave);
    restartButton->SetActive(mayLeave);
    shareButton->SetActive(SharePageMaker::IsConfigured());
}

void ClearPopup::checkQuest(bool isPerfect, int grade) {
    if (!PerfectQuest::TryComplete(isPerfect, grade)) {
        return;
    }
    const auto announce = [grade] {
        ConfirmPopup::Show(TranslateManager::Format("open_level", grade + 1));
        DimmedManager::Instance().Disable();
    };
    // Stays on through the delay and is released by the callback once the notice is up. A clear of
    // grade 2 announces level 3.
    DimmedManager::Instance().Enable();
    ZefTween::Delay(QUEST_NOTICE_DELAY).SubscribeComplete({this, announce});
}

void ClearPopup::PlayCeremony(int grade) {
    StageController& museum = Museum();
    museum.Object().SetLocalPosition({0, 0});
    museum.FocusedCell->Reload();
    museum.Object().SetActive(true);
    setPopupSize(museum);

    const Action<> onCurtainOpen{this, [this] { confetti->Play(CONFETTI_TIME); }};
    // In the long form the popup stays hidden while the artwork flies, and rises after RISE_DELAY.
    // The short form shows it from the start.
    SetActive(!IsLongTransition());
    if (IsLongTransition()) {
        museum.FocusedFloor().PlayNewArtCongration(grade, onCurtainOpen).SetTracker(tweenTracker);
        ZefTween::Delay(RISE_DELAY).SubscribeComplete({this, &ClearPopup::playOpenUpTween}).SetTracker(riseTracker);
    } else {
        museum.FocusedFloor().PlayNewArtCongrationShort(grade, onCurtainOpen).SetTracker(tweenTracker);
    }
}

void ClearPopup::OnClickedNext() const {
    if (!UIFlow::Instance().IsMoving()) {
        moveToNext();
    }
}

// The order of the cases matters. A first completion goes to its own popup before anything else,
// and a completed floor leads to the list without asking for a next picture. On an unfinished
// floor, a next number of 0 or less means there is none to offer, and the same picture is opened
// again.
void ClearPopup::moveToNext() const {
    if (mapValue->Entity().IsFirstCompleteLevel) {
        UIFlow::Instance().Replace<LevelCompletePopup>(OpenMode::Change, CloseMode::Disable, mapValue->No.AsInt());
        return;
    }
    const auto floor = mapValue->GetFloor();
    if (floor->Entity().IsCompleted.AsBool()) {
        MoveToStageList();
    } else if (const int next = floor->GetNextMapNo(); next > 0) {
        OpenGradePopup(next);
    } else {
        RestartStage();
    }
}

void ClearPopup::RestartStage() const {
    if (!UIFlow::Instance().IsMoving()) {
        OpenGradePopup(mapValue->No.AsInt());
    }
}

void ClearPopup::MoveToStageList() const {
    if (!UIFlow::Instance().IsMoving()) {
        OpenMuseum();
    }
}

void ClearPopup::Share() const {
    const int mapNo = mapValue->No.AsInt();
    Analytics::Event("Share", {{"MapNo", mapNo}});
    Host::Current().system->OpenUrl(SharePageMaker::GetShareURL(mapNo));
}

void ClearPopup::takeGem() const {
    GemEffectManager::Instance().TakeGemToTopUI(rewardGem.AsInt(), gemIcon->WorldPosition(), FLIGHT_CURVE, GEM_SPEED);
}

OnCloseUIResult ClearPopup::OnClosedUI(IUIFlowObject* next, Action<> finishCallback, const std::any& /*parameter*/) {
    // The flight starts at the icon's current place, so it is launched before the popup begins to
    // move away.
    takeGem();
    // Without this, a popup closed within the first 1.9 seconds would still rise afterwards. The
    // confetti is stopped last, in case skipping the ceremony still opens the curtain and starts
    // it.
    riseTracker.Cancel();
    tweenTracker.Skip();
    confetti->Stop();

    // Another popup of this kind follows, so this one moves aside and the museum stays as it is.
    if (IsAnyOf<StageViewController>(next)) {
        return SwipeOut(std::move(finishCallback));
    }
    if (!IsAnyOf<StageController>(next)) {
        // The gold of a completed picture would have been announced by the popup that is now skipped.
        GameService::Goods().Gold->Amount.NotifyChanged();
        LeaveMuseum();
    } else if (IsLongTransition()) {
        Museum().PlayResetFocusTween(TransitionTime());
    } else {
        Museum().PlayResetFocusTween(0);
        // Nothing is animated on this path, so finishCallback is left uncalled and the flow goes
        // on at once.
        return OnCloseUIResult::DoNotWait;
    }
    playCloseDownTween(TransitionTime()).SubscribeComplete(std::move(finishCallback));
    return OnCloseUIResult::WaitForFinishCallbackAndFastDisplayNext;
}

} // namespace Kelmo
