#pragma once

#include "Runtime/Ads/IAdsPlatform.h"
#include "Runtime/DB/Variable/Scalars.h"
#include "Runtime/Singleton/SingletonBase.h"

#include <map>

namespace Kelmo {

/// The one door to ads. It asks its sources in order of preference, falls back on a last one, and keeps a minimum
/// interval between the ads of each placement. A placement that was given no setting throws.
///
/// Sources are not owned: one that has been destroyed is passed over.
class AdsManager : public SingletonBase<AdsManager> {
public:
    void AddAdsPlatform(Ref<IAdsPlatform> platform) { adsPlatforms.push_back(std::move(platform)); }
    void AddAdsPlatformFirst(Ref<IAdsPlatform> platform) {
        adsPlatforms.insert(adsPlatforms.begin(), std::move(platform));
    }
    /// Serves every request that no other source is ready for.
    void SetLastAdsPlatform(Ref<IAdsPlatform> platform) { lastAdsPlatforms = std::move(platform); }

    /// The interval is in seconds. Setting it again forgets when the last ad was.
    void SetAdsSetting(const AdsKey& placement, int playTimeInterval);
    /// The variable is read at every test.
    void SetAdsSetting(const AdsKey& placement, IVariable& playTimeInterval);
    /// A further test that the placement's interstitials must pass, in place of an earlier one.
    void CustomReadyInterstitial(const AdsKey& placement, std::function<bool()> test);

    void SubscribeBeforePlayAds(Action<const AdsKey&, AdsType> callback);
    void SubscribeAfterPlayedAds(Action<const AdsKey&, AdsType, AdsResult> callback);

    void Initialize() override {}
    /// Starts the sources added so far, once, and calls back when all are ready. `callIosAtt` has no effect here.
    void Initialize(bool callIosAtt, Action<> callback);

    void LoadInterstitial(const AdsKey& placement);
    void LoadRewardBased(const AdsKey& placement);

    /// A test that says true chooses the source of the next show of its kind.
    bool IsReadyInterstitial(const AdsKey& placement);
    bool IsReadyRewardBased(const AdsKey& placement);

    /// Applies neither the interval nor the further test.
    void ShowInterstitial(const AdsKey& placement, Action<AdsResult> callback);
    /// An ad that was on screen long enough counts as `Finished`, whatever its source says.
    void ShowRewardBased(const AdsKey& placement, Action<AdsResult> callback);
    void ShowInterstitialIfReady(const AdsKey& placement, Action<AdsResult> nextAction);
    void ShowRewardBasedIfReady(const AdsKey& placement, Action<AdsResult> nextAction);

    bool IsShowingInterstital() const { return isShowingInterstital; }
    bool IsShowingRewardBased() const { return isShowingRewardBased; }
    bool IsShowingAds() const { return isShowingInterstital || isShowingRewardBased; }

    void UpdateLastPlayedAdsTime(const AdsKey& placement);
    /// A negative offset brings the next ad of every placement nearer.
    void UpdateLastPlayedAdsTimeAll(int64_t offsetSec);

    /// Replaces the placement's banner; the caller shows it. Where there is none, these two give one that does nothing.
    Ref<IAdsBanner> CreateBanner(const AdsKey& placement, Color backColor, const Action<IAdsBanner&>& onLoadAction);
    Ref<IAdsBanner> GetBanner(const AdsKey& placement);
    /// For a banner that is being destroyed.
    void RemoveBanner(const IAdsBanner& banner);

    /// The addresses of the sources' privacy terms.
    std::vector<std::string> GetTerms() const;
    void SetUserConsent(bool isEnabled);

private:
    struct AdsInfo {
        /// When it is empty, `fixedInterval` holds.
        Ref<IVariable> TimeInterval;
        int fixedInterval = 0;
        int64_t LastPlayedAdsTime = 0;
    };

    struct DummyBanner : Referable, IAdsBanner {
        void Show() override {}
        void Hide() override {}
        void Destroy() override {}
    };

    using ReadinessTest = bool (IAdsPlatform::*)(const AdsKey&);

    /// Those that exist, as a copy: asking a source may add another.
    std::vector<Ref<IAdsPlatform>> Platforms() const;
    /// The first source that is ready, else the last resort, if there is one.
    Ref<IAdsPlatform> ChoosePlatform(ReadinessTest isReady, const AdsKey& placement) const;
    bool HasIntervalPassed(const AdsKey& placement) const;
    void OnInterstitialEnded(const AdsKey& placement, AdsResult result, const Action<AdsResult>& callback);
    void OnRewardBasedEnded(const AdsKey& placement, AdsResult result, const Action<AdsResult>& callback);
    Ref<IAdsBanner> KeepBanner(const AdsKey& placement, const Ref<IAdsBanner>& banner);

    std::map<AdsKey, AdsInfo> adsData;
    std::vector<Ref<IAdsPlatform>> adsPlatforms;
    Ref<IAdsPlatform> lastAdsPlatforms;
    bool isInit = false;

    bool isShowingInterstital = false;
    bool isShowingRewardBased = false;
    Callbacks<const AdsKey&, AdsType> OnBeforePlayAdsCallback;
    Callbacks<const AdsKey&, AdsType, AdsResult> OnAfterPlayedAdsCallback;
    std::map<AdsKey, std::function<bool()>> isReadyInterstitialFunc;
    Ref<IAdsPlatform> selectedInterstitialPlatform;
    Ref<IAdsPlatform> selectedRewardBasedPlatform;

    std::map<AdsKey, Ref<IAdsBanner>> bannerList;
    DummyBanner dummyBanner;
};

} // namespace Kelmo
