#pragma once

#include "Engine/Services/IAdNetwork.h"
#include "Runtime/Ads/IAdsPlatform.h"
#include "Runtime/Tween/TweenTracker.h"

namespace Kelmo {

/// Holds one full-screen ad of an ad unit. A failed load is tried again for ever, after a wait that doubles up to a
/// limit. At most one load or pending retry exists at a time.
class AdSlot : public Referable {
public:
    AdSlot(AdFormat format, std::string unitId) : format(format), unitId(std::move(unitId)) {}
    AdSlot(const AdSlot&) = delete;
    AdSlot& operator=(const AdSlot&) = delete;

    void Load();
    /// When it is not, a load starts.
    bool IsReady();
    /// Answers once, and loads the next ad. An interstitial is `Finished` however it ends; a rewarded ad only when it
    /// recorded an impression. An empty slot answers `Failed`.
    void Show(Action<AdsResult> callback);

private:
    struct Showing {
        Action<AdsResult> callback;
        bool isSuccessRewarded = false;
        bool isOver = false;
    };

    void Request(float retryDelay);
    void EndShow(Showing& showing, AdsResult rewardedResult);

    AdFormat format;
    std::string unitId;
    std::shared_ptr<IFullScreenAd> ad;
    bool isLoading = false;
    TweenTracker retry;
};

} // namespace Kelmo
