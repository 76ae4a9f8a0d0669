/*
 * Runs a rewarded ad from the readiness check to its outcome. The blocker is enabled once before
 * the ad and disabled once on either outcome. When no ad is ready it isn't touched at all.
 */
#include "Scripts/Game/Hud/RewardedAd.h"

#include "Runtime/Ads/AdsManager.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/UI/Popups/ConfirmPopup.h"
#include "Scripts/Util/DimmedManager.h"

namespace Kelmo {
namespace {

/// The player sees the game again before the reward begins to move things.
constexpr float REWARD_DELAY = 0.3f;

// The caller's handler runs before the notice opens.
void Fail(const Action<>& onFailed) {
    onFailed();
    ConfirmPopup::Show(TranslateManager::GetText("fail_ad"));
}

} // namespace

void WatchRewardedAd(AdsPlacement placement, Action<> onRewarded, Action<> onFailed) {
    if (!AdsManager::Instance().IsReadyRewardBased(placement)) {
        Fail(onFailed);
        return;
    }
    // The blocker goes after the reward has run, so input stays shut through REWARD_DELAY and the
    // start of whatever the reward sets going.
    const auto reward = [onRewarded](DimmedManager& blocker) {
        onRewarded();
        blocker.Disable();
    };
    const auto onEnded = [reward, onFailed](DimmedManager& blocker, AdsResult result) {
        if (result == AdsResult::Finished) {
            ZefTween::Delay(REWARD_DELAY).SubscribeComplete({&blocker, reward});
        } else {
            blocker.Disable();
            Fail(onFailed);
        }
    };
    DimmedManager& blocker = DimmedManager::Instance();
    blocker.Enable(Colors::WHITE.WithAlpha(0));
    AdsManager::Instance().ShowRewardBased(placement, {&blocker, onEnded});
}

} // namespace Kelmo
