/*
 * Shows the reward of a completed picture, can raise it after a rewarded ad, and leads on to the
 * next picture or to the museum. Opening looks up the picture that the later methods read, so it
 * has to come first. A finished ad adds the bonus to the balance without announcing it; the flight
 * of coins is started in OnClosedUI, so it follows with or without the bonus once the player
 * leaves.
 */
#include "Scripts/UI/Pictures/LevelCompletePopup.h"

#include "Engine/Core/Required.h"
#include "Runtime/Ads/AdsManager.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/UI/Goods/GemEffectManager.h"
#include "Scripts/UI/Goods/GoodsDisplayManager.h"
#include "Scripts/UI/Goods/ShopController.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/UI/Pictures/GradePopup.h"
#include "Scripts/UI/Popups/ConfirmPopup.h"
#include "Scripts/Util/DimmedManager.h"

#include <limits>

namespace Kelmo {
namespace {

constexpr float GOLD_SPEED = 800;

int BonusRate() {
    return GameService::Constant().LevelCompleteBonusRate.AsInt();
}

/// The rate comes from outside, so an amount made with it may be out of range.
int ToAmount(int64_t amount) {
    // The limits are applied in 64 bits, before the cast: a negative amount becomes 0, and one
    // beyond the range of int becomes the largest int.
    return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

void ReportFailedAd() {
    ConfirmPopup::Show(TranslateManager::GetText("fail_ad"));
}

} // namespace

void LevelCompletePopup::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& parameter) {
    // On a return from a screen opened over this one, the texts are already filled in and the
    // popup must not swipe in again.
    if (UIFlow::Instance().IsReturning()) {
        return;
    }
    GoodsDisplayManager::Instance().Enable();
    mapValue = GameService::Instance().FindMap(std::any_cast<int>(parameter));
    rewardCountText->SetText(Required(mapValue).CompleteRewardCount.AsString());
    bonusRateText->SetText(fmt::format("X {}", BonusRate()));
    setPopupSize(Museum());
    SwipeIn();
}

void LevelCompletePopup::MoveToNext() const {
    if (!UIFlow::Instance().IsMoving()) {
        moveToStageListOrGradePopup();
    }
}

void LevelCompletePopup::moveToStageListOrGradePopup() const {
    // A number of 0 or less means that no picture follows, and the player goes back to the museum.
    if (const int next = mapValue->GetFloor()->GetNextMapNo(); next > 0) {
        OpenGradePopup(next);
    } else {
        OpenMuseum();
    }
}

void LevelCompletePopup::TripleReward() {
    // A tap during a change of screens is dropped, so that an ad cannot start while the popup is
    // on its way out.
    if (UIFlow::Instance().IsMoving()) {
        return;
    }
    AdsManager& ads = GameService::AdsManager();
    if (!ads.IsReadyRewardBased(AdsPlacement::TripleGold)) {
        ReportFailedAd();
        return;
    }
    // The dimming stays on for as long as the ad runs. OnAdEnded lifts it whatever the result, so
    // that a failed ad does not leave the screen covered.
    DimmedManager::Instance().Enable();
    ads.ShowRewardBased(AdsPlacement::TripleGold, {this, &LevelCompletePopup::OnAdEnded});
}

void LevelCompletePopup::OnAdEnded(AdsResult result) const {
    if (result == AdsResult::Finished) {
        // The bonus is paid before the move, because leaving runs OnClosedUI, which sends the gold
        // to the goods bar.
        PayBonus();
        moveToStageListOrGradePopup();
    } else {
        ReportFailedAd();
    }
    DimmedManager::Instance().Disable();
}

void LevelCompletePopup::PayBonus() const {
    const int64_t reward = mapValue->CompleteRewardCount.AsInt();
    // Multiplied in 64 bits, so that the product does not overflow before ToAmount limits it. Only
    // the part above the plain reward is added below: a reward of 100 at a rate of 3 makes a total
    // of 300, of which 200 go to the balance, while the text shows 300.
    const int64_t total = reward * BonusRate();
    GoodsService& goods = GameService::Goods();
    // Not announced, so that the goods bar counts up as the coins land; saved now, in case they never do.
    goods.Gold->Amount.SetAsIntWithoutNotify(ToAmount(goods.Gold->Amount.AsInt() + total - reward));
    goods.Save();
    rewardCountText->SetText(std::to_string(ToAmount(total)));
}

void LevelCompletePopup::takeGold() const {
    GemEffectManager::Instance().TakeGoldSyncAllToTopUI(rewardIcon->WorldPosition(), FLIGHT_CURVE, GOLD_SPEED);
}

OnCloseUIResult LevelCompletePopup::OnClosedUI(IUIFlowObject* next, Action<> finishCallback,
                                               const std::any& /*parameter*/) {
    // The notice of a failed ad lies over this popup, which stays in place beneath it, so no gold
    // flies yet.
    if (IsAnyOf<ConfirmPopup>(next)) {
        return OnCloseUIResult::DoNotWait;
    }
    takeGold();
    if (IsAnyOf<GradePopup>(next)) {
        return SwipeOut(std::move(finishCallback));
    }
    if (IsAnyOf<StageController>(next)) {
        // The museum zooms out over the same time as the popup slides down, so that both end
        // together.
        Museum().PlayResetFocusTween(SLIDE_TIME);
    } else if (IsAnyOf<ShopController>(next)) {
        LeaveMuseum();
    } else {
        throw std::logic_error("Not Support Close On LevelCompletePopup to " + (next ? next->ScreenObject().name : ""));
    }
    playCloseDownTween(SLIDE_TIME).SubscribeComplete(std::move(finishCallback));
    // The flow waits for the callback, which runs when the slide down is complete.
    return OnCloseUIResult::WaitForFinishCallbackAndFastDisplayNext;
}

} // namespace Kelmo
