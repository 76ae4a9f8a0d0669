/*
 * Watches the move count and offers a restore at the step from a perfect game to a spoilt one. The
 * offer ends when its countdown runs out, when the game is perfect again or when the player earns
 * the reward. `lastIsPerfect` carries the state from one check to the next, and `countingTracker`
 * holds the one running countdown.
 */
#include "Scripts/Game/Hud/RestoreWingController.h"

#include "Engine/Core/Saturating.h"
#include "Runtime/Tween/Countdown.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Hud/RewardedAd.h"

namespace Kelmo {
namespace {

constexpr int EXTRA_SECONDS_AFTER_FAILURE = 5;

} // namespace

void RestoreWingController::Bind(std::shared_ptr<StageModel> model) {
    binder.ClearBinding();
    stage = std::move(model);
    binder.BindModelToController(stage->MoveCount(), {this, &RestoreWingController::CheckPerfect}, true);
    Hide();
}

void RestoreWingController::Unbind() {
    binder.ClearBinding();
    Hide();
}

void RestoreWingController::Hide() {
    countingTracker.Cancel();
    Object().SetActive(false);
}

void RestoreWingController::CheckPerfect() {
    const int firstLevel = GameService::Constant().PossibleRestoreWingClearedLevel.AsInt();
    // Leaving here keeps `lastIsPerfect` as it was, so a perfect game lost while no ad was ready
    // can still bring up the offer at a later move.
    if (GameService::Instance().CleardLevelCount.AsInt() < firstLevel ||
        !AdsManager::Instance().IsReadyRewardBased(AdsPlacement::RestorePerfect)) {
        Hide();
        return;
    }
    const bool isPerfect = stage->IsPerfectOnPlying();
    if (isPerfect) {
        // A hint that moves a wrong piece spoils the game only until it ends.
        Hide();
    } else if (lastIsPerfect && !Object().IsActive()) {
        Object().SetActive(true);
        resetCounting(0);
    }
    lastIsPerfect = isPerfect;
}

void RestoreWingController::resetCounting(int extraSeconds) {
    // Saturates, so that a huge configured wait cannot overflow.
    const int seconds = SaturatingAdd(GameService::Constant().RestoreWingWaitSec.AsInt(), extraSeconds);
    countingTracker.Cancel();
    Countdown(badgeText, seconds).SubscribeComplete({this, &RestoreWingController::Hide}).SetTracker(countingTracker);
}

void RestoreWingController::OnClicked() {
    // Without this the countdown could hide the offer while the ad is on.
    countingTracker.Cancel();
    // After a failure the wait starts afresh: a configured 10 seconds becomes 15.
    WatchRewardedAd(AdsPlacement::RestorePerfect, {this, &RestoreWingController::Restore},
                    {this, [this] { resetCounting(EXTRA_SECONDS_AFTER_FAILURE); }});
}

void RestoreWingController::Restore() {
    Hide();
    stage->SetPerfectForced();
    OnFinishedRestore();
}

} // namespace Kelmo
