/*
 * Passes requests for ads to the sources and reports how each show ended. A readiness test checks
 * the placement's interval and remembers a source; the show that follows uses it, or chooses one
 * itself when none is remembered. One source is remembered for each kind of ad, not for each
 * placement, and it is forgotten when a show ends. Observers are told before and after a show, and
 * the time of the last ad is stamped unless the show failed. Banners are kept one to a placement.
 */
#include "Runtime/Ads/AdsManager.h"

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"

namespace Kelmo {
namespace {

/// Seconds of a rewarded ad that earn its reward however it ends.
constexpr int64_t ADMIT_REWARD_TIME = 14;

int64_t Now() {
    return DateTime::Now().Timestamp();
}

} // namespace

void AdsManager::SetAdsSetting(const AdsKey& placement, int playTimeInterval) {
    // Writes a whole new entry, which also drops a variable set earlier, so that the fixed number
    // holds.
    adsData[placement] = {.fixedInterval = playTimeInterval};
}

void AdsManager::SetAdsSetting(const AdsKey& placement, IVariable& playTimeInterval) {
    adsData[placement] = {.TimeInterval = playTimeInterval};
}

void AdsManager::CustomReadyInterstitial(const AdsKey& placement, std::function<bool()> test) {
    isReadyInterstitialFunc[placement] = std::move(test);
}

void AdsManager::SubscribeBeforePlayAds(Action<const AdsKey&, AdsType> callback) {
    OnBeforePlayAdsCallback.Add(std::move(callback));
}

void AdsManager::SubscribeAfterPlayedAds(Action<const AdsKey&, AdsType, AdsResult> callback) {
    OnAfterPlayedAdsCallback.Add(std::move(callback));
}

void AdsManager::Initialize(bool /*callIosAtt*/, Action<> callback) {
    if (isInit) {
        Log::Info("[AdsManager] already init");
        return;
    }
    // The count and the loop below use this one copy, so a source added while the others start
    // changes neither.
    const auto platforms = Platforms();
    // `isInit` stays false, so a later call can still start once a source has been added.
    if (platforms.empty()) {
        Log::Info("[AdsManager] platforms count is zero");
        return;
    }
    Log::Info("[AdsManager] Init platforms {}", platforms.size());
    // The copies of an action share one closure, and so one count.
    const Action<> onReady = [left = std::ssize(platforms), callback = std::move(callback)]() mutable {
        // With three sources the count goes from 3 to 0 and the third answer calls back. This
        // relies on each source answering once.
        if (--left == 0) {
            callback();
        }
    };
    for (const auto& platform : platforms) {
        platform->Initialize(onReady);
    }
    isInit = true;
}

void AdsManager::LoadInterstitial(const AdsKey& placement) {
    for (const auto& platform : Platforms()) {
        platform->LoadInterstitial(placement);
    }
}

void AdsManager::LoadRewardBased(const AdsKey& placement) {
    for (const auto& platform : Platforms()) {
        platform->LoadRewardBased(placement);
    }
}

bool AdsManager::IsReadyInterstitial(const AdsKey& placement) {
    const auto custom = isReadyInterstitialFunc.find(placement);
    // A placement without a further test goes straight to the interval. A test that says no ends
    // the check before the interval is looked up.
    if ((custom != isReadyInterstitialFunc.end() && !custom->second()) || !HasIntervalPassed(placement)) {
        return false;
    }
    // The last resort is returned without being asked, so once one is set this can be true though
    // no source is ready.
    selectedInterstitialPlatform = ChoosePlatform(&IAdsPlatform::IsReadyInterstitial, placement);
    return static_cast<bool>(selectedInterstitialPlatform);
}

bool AdsManager::IsReadyRewardBased(const AdsKey& placement) {
    if (!HasIntervalPassed(placement)) {
        return false;
    }
    selectedRewardBasedPlatform = ChoosePlatform(&IAdsPlatform::IsReadyRewardBased, placement);
    return static_cast<bool>(selectedRewardBasedPlatform);
}

void AdsManager::ShowInterstitial(const AdsKey& placement, Action<AdsResult> callback) {
    // A source is chosen here when no test came before, or when the remembered one no longer
    // exists.
    const auto source = selectedInterstitialPlatform ? selectedInterstitialPlatform
                                                     : ChoosePlatform(&IAdsPlatform::IsReadyInterstitial, placement);
    // Set ahead of the observers, so that they already find the ad showing.
    isShowingInterstital = static_cast<bool>(source);
    if (!source) {
        callback(AdsResult::Failed);
        return;
    }
    OnBeforePlayAdsCallback(placement, AdsType::Interstital);
    // The answer can come after this call has returned, so the placement is captured as a copy.
    const auto onEnded = [this, placement, callback](AdsResult result) {
        OnInterstitialEnded(placement, result, callback);
    };
    source->ShowInterstitial(placement, {this, onEnded});
}

void AdsManager::ShowRewardBased(const AdsKey& placement, Action<AdsResult> callback) {
    Ref<IAdsPlatform> source;
    // Tested here too, so a direct call within the interval leaves `source` empty and fails.
    if (HasIntervalPassed(placement)) {
        source = selectedRewardBasedPlatform ? selectedRewardBasedPlatform
                                             : ChoosePlatform(&IAdsPlatform::IsReadyRewardBased, placement);
    }
    isShowingRewardBased = static_cast<bool>(source);
    if (!source) {
        callback(AdsResult::Failed);
        return;
    }
    // The clock starts before the observers run. An ad that its source calls `Skipped` after 20
    // seconds becomes `Finished`, while after 5 it stays `Skipped`.
    const auto onEnded = [this, placement, callback, startTime = Now()](AdsResult result) {
        OnRewardBasedEnded(placement, Now() - startTime >= ADMIT_REWARD_TIME ? AdsResult::Finished : result, callback);
    };
    OnBeforePlayAdsCallback(placement, AdsType::RewardBase);
    source->ShowRewardBased(placement, {this, onEnded});
}

// The observers run before the time stamp, so a time they write for this placement is overwritten
// unless the show failed.
void AdsManager::OnInterstitialEnded(const AdsKey& placement, AdsResult result, const Action<AdsResult>& callback) {
    isShowingInterstital = false;
    OnAfterPlayedAdsCallback(placement, AdsType::Interstital, result);
    if (result != AdsResult::Failed) {
        UpdateLastPlayedAdsTime(placement);
    }
    // Forgotten before the callback runs, so that a source chosen inside the callback for a next
    // ad is kept.
    selectedInterstitialPlatform = nullptr;
    callback(result);
}

// Here the observers come after the time stamp, so that one that rewrites the times has the last word.
void AdsManager::OnRewardBasedEnded(const AdsKey& placement, AdsResult result, const Action<AdsResult>& callback) {
    isShowingRewardBased = false;
    // A failed show leaves the old time, so the next try does not have to wait out the interval.
    if (result != AdsResult::Failed) {
        UpdateLastPlayedAdsTime(placement);
    }
    OnAfterPlayedAdsCallback(placement, AdsType::RewardBase, result);
    selectedRewardBasedPlatform = nullptr;
    callback(result);
}

void AdsManager::ShowInterstitialIfReady(const AdsKey& placement, Action<AdsResult> nextAction) {
    // The test applies the interval and the further test, which the show itself leaves out, and
    // picks the source that the show then uses.
    if (IsReadyInterstitial(placement)) {
        ShowInterstitial(placement, std::move(nextAction));
    } else {
        nextAction(AdsResult::Failed);
    }
}

void AdsManager::ShowRewardBasedIfReady(const AdsKey& placement, Action<AdsResult> nextAction) {
    if (IsReadyRewardBased(placement)) {
        ShowRewardBased(placement, std::move(nextAction));
    } else {
        nextAction(AdsResult::Failed);
    }
}

void AdsManager::UpdateLastPlayedAdsTime(const AdsKey& placement) {
    adsData.at(placement).LastPlayedAdsTime = Now();
}

void AdsManager::UpdateLastPlayedAdsTimeAll(int64_t offsetSec) {
    for (auto& [placement, info] : adsData) {
        // With an interval of 60 an offset of -20 allows the next ad after a little more than 40
        // seconds, and one of 20 after a little more than 80.
        info.LastPlayedAdsTime = Now() + offsetSec;
    }
}

Ref<IAdsBanner> AdsManager::CreateBanner(const AdsKey& placement, Color backColor,
                                         const Action<IAdsBanner&>& onLoadAction) {
    for (const auto& platform : Platforms()) {
        if (!platform->IsReadyBanner(placement)) {
            continue;
        }
        // A source can say it is ready and still give null, as `AdmobManager` does for a placement
        // without a unit. Then the next one is asked.
        if (const auto banner = platform->CreateBanner(placement, backColor, onLoadAction)) {
            return KeepBanner(placement, banner);
        }
    }
    // The last resort is not asked whether it is ready. The dummy is returned but not put into the
    // list, and it spares callers a test for null.
    const auto banner = lastAdsPlatforms ? lastAdsPlatforms->CreateBanner(placement, backColor, onLoadAction) : nullptr;
    return banner ? KeepBanner(placement, banner) : dummyBanner;
}

Ref<IAdsBanner> AdsManager::KeepBanner(const AdsKey& placement, const Ref<IAdsBanner>& banner) {
    // The new banner is in the list before the old one is destroyed. When the old one then calls
    // `RemoveBanner`, its address no longer matches and the new entry stays.
    if (const auto old = std::exchange(bannerList[placement], banner)) {
        old->Destroy();
    }
    return banner;
}

Ref<IAdsBanner> AdsManager::GetBanner(const AdsKey& placement) {
    const auto found = bannerList.find(placement);
    // An entry whose banner no longer exists counts as having none.
    return found != bannerList.end() && found->second ? found->second : dummyBanner;
}

void AdsManager::RemoveBanner(const IAdsBanner& banner) {
    std::erase_if(bannerList, [&](const auto& entry) { return entry.second.Get() == &banner; });
}

std::vector<std::string> AdsManager::GetTerms() const {
    std::vector<std::string> terms;
    std::ranges::transform(Platforms(), std::back_inserter(terms), &IAdsPlatform::TermsURL);
    return terms;
}

void AdsManager::SetUserConsent(bool isEnabled) {
    for (const auto& platform : Platforms()) {
        platform->SetUserConsent(isEnabled);
    }
}

std::vector<Ref<IAdsPlatform>> AdsManager::Platforms() const {
    auto platforms = adsPlatforms;
    // Only the copy is thinned out; `adsPlatforms` keeps its empty references.
    std::erase(platforms, nullptr);
    return platforms;
}

Ref<IAdsPlatform> AdsManager::ChoosePlatform(ReadinessTest isReady, const AdsKey& placement) const {
    for (const auto& platform : Platforms()) {
        // Asking can have an effect: an `AdmobManager` with an empty slot starts a load. Sources
        // behind the first ready one are not asked.
        if (std::invoke(isReady, *platform, placement)) {
            return platform;
        }
    }
    return lastAdsPlatforms;
}

bool AdsManager::HasIntervalPassed(const AdsKey& placement) const {
    const AdsInfo& info = adsData.at(placement);
    // The comparison is strict: with an interval of 30, 30 seconds are not enough but 31 are.
    // Before the first ad the last time is 0, so the whole timestamp counts as elapsed.
    return (info.TimeInterval ? info.TimeInterval->AsInt() : info.fixedInterval) < Now() - info.LastPlayedAdsTime;
}

} // namespace Kelmo
