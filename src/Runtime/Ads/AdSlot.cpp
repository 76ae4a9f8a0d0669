/*
 * Requests, keeps and shows one ad at a time. `Load` asks the network only while the slot is
 * empty, no answer is awaited and no retry is pending. A failed answer plans the next request, and
 * the end of a show empties the slot and fills it again.
 */
#include "Runtime/Ads/AdSlot.h"

#include "Engine/Services/Services.h"
#include "Runtime/Ads/OnMainThread.h"

namespace Kelmo {
namespace {

constexpr float FIRST_RETRY_DELAY = 1;
constexpr float MAX_RETRY_DELAY = 300;
constexpr float INTERSTITIAL_RELOAD_DELAY = 0.5f;

} // namespace

void AdSlot::Load() {
    if (!ad && !isLoading && retry.IsComplete()) {
        Request(FIRST_RETRY_DELAY);
    }
}

bool AdSlot::IsReady() {
    const bool isReady = ad && ad->CanShow();
    Load();
    return isReady;
}

void AdSlot::Request(float retryDelay) {
    const auto onAnswer = [this, retryDelay](const std::shared_ptr<IFullScreenAd>& loaded, const AdError& error) {
        isLoading = false;
        ad = error ? nullptr : loaded;
        if (!ad) {
            // The waits run 1, 2, 4 and so on to 256, then stay at 300.
            const float nextDelay = std::min(retryDelay * 2, MAX_RETRY_DELAY);
            ZefTween::Delay(retryDelay).SetTracker(retry).SubscribeComplete({this, [=, this] { Request(nextDelay); }});
        }
    };
    Services::Current().ads->Load(format, unitId,
                                  OnMainThread<std::shared_ptr<IFullScreenAd>, AdError>(this, onAnswer));
    isLoading = true;
}

void AdSlot::Show(Action<AdsResult> callback) {
    if (!ad) {
        callback(AdsResult::Failed);
        return;
    }
    // Shared by the three handlers, so that the close can see an impression that another handler
    // recorded.
    const auto showing = std::make_shared<Showing>(Showing{std::move(callback)});
    const auto onClosed = [this, showing] {
        EndShow(*showing, showing->isSuccessRewarded ? AdsResult::Finished : AdsResult::Skipped);
    };
    ad->Show({
        .onImpression = OnMainThread(this, [showing] { showing->isSuccessRewarded = true; }),
        .onClosed = OnMainThread(this, onClosed),
        .onFailed = OnMainThread(this, [this, showing] { EndShow(*showing, AdsResult::Failed); }),
    });
}

void AdSlot::EndShow(Showing& showing, AdsResult rewardedResult) {
    // Whichever of close and failure comes first decides. A second one must not drop the ad loaded
    // since or call back again.
    if (std::exchange(showing.isOver, true)) {
        return;
    }
    // Must precede `Load`, which does nothing while an ad is held.
    ad.reset();
    if (format == AdFormat::Rewarded) {
        Load();
        showing.callback(rewardedResult);
    } else {
        ZefTween::Delay(INTERSTITIAL_RELOAD_DELAY).SubscribeComplete({this, &AdSlot::Load});
        showing.callback(AdsResult::Finished);
    }
}

} // namespace Kelmo
