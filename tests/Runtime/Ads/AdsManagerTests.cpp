/*
 * Checks how the ads manager picks a source, spaces ads out and settles their results, using
 * sources that answer only when a test tells them to. Showing an ad stores the manager's callback
 * in the source, and the test ends the ad by calling it with a result. Time passes by moving the
 * clock, so no frames need to run.
 */
#include "Runtime/Ads/AdsManager.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;
using enum AdsResult;

enum class Place { Hint, Clear };
constexpr auto EnumNames(Place) {
    return NameTable("Hint", "Clear");
}

/// Leaves every answer to the test.
struct Source : Referable, IAdsPlatform {
    void LoadInterstitial(const AdsKey&) override {}
    bool IsReadyInterstitial(const AdsKey&) override { return isReady; }
    // Interstitial and rewarded ads share this one callback, so a later show replaces it. A test
    // ends the ad on the source that it expects to have been asked.
    void ShowInterstitial(const AdsKey&, Action<AdsResult> callback) override { end = callback; }
    void LoadRewardBased(const AdsKey&) override {}
    bool IsReadyRewardBased(const AdsKey&) override { return isReady; }
    void ShowRewardBased(const AdsKey&, Action<AdsResult> callback) override { end = callback; }
    bool IsReadyBanner(const AdsKey&) override { return false; }
    Ref<IAdsBanner> CreateBanner(const AdsKey&, Color, Action<IAdsBanner&>) override { return nullptr; }
    std::string TermsURL() const override { return {}; }
    void SetUserConsent(bool) override {}
    void Initialize(Action<> callback) override { becomeReady = callback; }

    bool isReady = false;
    Action<AdsResult> end;
    Action<> becomeReady;
};

class AdsManagerTest : public AppTest {
protected:
    AdsManagerTest() {
        ads.AddAdsPlatform(network);
        ads.SetAdsSetting(Place::Hint, 0);
        // The variable itself is registered rather than its value, so a test can change the
        // interval afterwards.
        ads.SetAdsSetting(Place::Clear, interval);
    }

    // Shifts the start of the clock, which makes the given time pass at once.
    void Pass(int seconds) { host.clock->start += std::chrono::seconds(seconds); }

    AdsManager& ads = AdsManager::Instance();
    Source network;
    Source house;
    IntVariable interval{60};
    std::vector<AdsResult> results;
    const Action<AdsResult> record = [this](AdsResult result) { results.push_back(result); };
};

TEST_F(AdsManagerTest, TheSourceThatWasReadyServesAndOtherwiseTheLastResort) {
    ads.ShowRewardBased(Place::Hint, record);
    EXPECT_THAT(results, ElementsAre(Failed));
    EXPECT_FALSE(ads.IsShowingAds());

    ads.SetLastAdsPlatform(house);
    network.isReady = true;
    EXPECT_TRUE(ads.IsReadyRewardBased(Place::Hint));
    // The network is no longer ready when the ad is shown, yet it is the one asked, because it was
    // ready when the question was put. The show after that has no ready source and falls to the
    // house, which is not ready either.
    network.isReady = false;
    ads.ShowRewardBased(Place::Hint, record);
    EXPECT_TRUE(ads.IsShowingAds());
    network.end(Failed);

    ads.ShowRewardBasedIfReady(Place::Hint, record);
    house.end(Finished);
    EXPECT_THAT(results, ElementsAre(Failed, Failed, Finished));
    EXPECT_FALSE(ads.IsShowingAds());
}

TEST_F(AdsManagerTest, MoreThanTheIntervalMustPassBetweenAds) {
    network.isReady = true;
    ads.ShowInterstitialIfReady(Place::Clear, record);
    network.end(Finished);
    // Exactly 60 seconds do not exceed an interval of 60, but they do exceed 59. The custom
    // condition can then still forbid the ad.
    Pass(60);
    EXPECT_FALSE(ads.IsReadyInterstitial(Place::Clear));
    interval.SetAsInt(59);
    EXPECT_TRUE(ads.IsReadyInterstitial(Place::Clear));
    ads.CustomReadyInterstitial(Place::Clear, [] { return false; });
    EXPECT_FALSE(ads.IsReadyInterstitial(Place::Clear));
}

TEST_F(AdsManagerTest, FourteenSecondsEarnTheRewardAndAnObserverHasTheLastWordOnTheTime) {
    network.isReady = true;
    // The observer moves the last played time when an ad has ended. No time passes between the end
    // of the first ad and the second show, so the second round begins from what the observer set.
    ads.SubscribeAfterPlayedAds([&] { ads.UpdateLastPlayedAdsTimeAll(-1); });
    for (const int seconds : {13, 14}) {
        ads.ShowRewardBased(Place::Hint, record);
        Pass(seconds);
        // The source reports a skip both times; after 14 seconds the manager turns it into a
        // finished ad, after 13 it does not.
        network.end(Skipped);
    }
    EXPECT_THAT(results, ElementsAre(Skipped, Finished));
}

TEST_F(AdsManagerTest, IsReadyOnceWhenAllSourcesAre) {
    ads.AddAdsPlatformFirst(house);
    int calls = 0;
    // Asked twice but answered once, and only after both sources have reported, whichever comes
    // first.
    ads.Initialize(true, [&] { ++calls; });
    ads.Initialize(true, [&] { ++calls; });
    house.becomeReady();
    EXPECT_EQ(calls, 0);
    network.becomeReady();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Kelmo
