/*
 * Runs the ad manager against a fake network whose loads and ad events are answered by hand. A
 * load waits in the network's list until `Answer` completes it; the test then shows the ad, fires
 * its events and looks at the recorded results. Waiting times are read from the host's clock while
 * frames run, which exposes the delays between retries.
 */
#include "Runtime/Ads/AdmobManager.h"
#include "Runtime/Ads/AdsManager.h"
#include "Support/AppTest.h"
#include "Support/FakeServices.h"

#include <cmath>
#include <thread>

namespace Kelmo {
namespace {

using testing::ElementsAre;

enum class Spot { Hint, Skip, Banner };
constexpr auto EnumNames(Spot) {
    return NameTable("Hint", "Skip", "Banner");
}

class AdmobManagerTest : public AppTest {
protected:
    // The three spots share one unit. That is why a rewarded ad loaded for `Hint` can be shown for
    // `Skip` in the tests below.
    AdmobManagerTest() { source.SetAdsSettingAndroidOnly("unit", {Spot::Hint, Spot::Skip, Spot::Banner}); }

    /// Answers the one load that is under way.
    void Answer(const std::shared_ptr<FakeAd>& ad, const AdError& error = std::nullopt) {
        ASSERT_EQ(network.loads.size(), 1);
        // The list is emptied before the callback runs, so a load started from within it is kept
        // for the next answer.
        std::exchange(network.loads, {}).front()(ad, error);
        RunFrames(2);
    }

    // Gives up after 1000 seconds and then returns about that number, so a condition that is never
    // met shows as a wrong wait rather than a hang.
    long SecondsUntil(const std::function<bool()>& isDone) {
        const double start = host.clock->Now();
        while (!isDone() && host.clock->Now() < start + 1000) {
            RunFrames();
        }
        return std::lround(host.clock->Now() - start);
    }

    FakeAdNetwork& network = Install<FakeAdNetwork>(&Services::ads);
    AdmobManager source;
    std::vector<AdsResult> results;
    const Action<AdsResult> record = [this](AdsResult result) { results.push_back(result); };
};

TEST_F(AdmobManagerTest, OneChainOfRetriesRunsHoweverOftenReadinessIsAsked) {
    source.LoadRewardBased(Spot::Hint);
    std::vector<long> waits;
    for (int failure = 0; failure < 10; ++failure) {
        source.IsReadyRewardBased(Spot::Hint);
        // An ad is handed over along with the error, so the error alone has to decide that the
        // load failed.
        Answer(std::make_shared<FakeAd>(), "No fill");
        waits.push_back(SecondsUntil([&] { return source.IsReadyRewardBased(Spot::Skip) || !network.loads.empty(); }));
    }
    // The wait doubles from 1 to 256 and is then capped, as 512 would exceed 300. Readiness is
    // asked during the load and throughout the wait; a second chain would shorten the waits or
    // leave `Answer` with more than one load.
    EXPECT_THAT(waits, ElementsAre(1, 2, 4, 8, 16, 32, 64, 128, 256, 300));
}

TEST_F(AdmobManagerTest, ARewardedAdServesItsWholeUnitAndIsJudgedByItsImpression) {
    using Events = IFullScreenAd::Events;
    source.LoadRewardBased(Spot::Hint);
    // The impression decides: closing after it finishes the ad, closing without it counts as
    // skipped. The second event of a pair must add no result, so six events give three. No load is
    // requested inside the loop, so `Answer` also proves that a new one starts after an ad has
    // ended.
    for (const auto& [first, second] : {std::pair{&Events::onImpression, &Events::onClosed},
                                        {&Events::onClosed, &Events::onClosed},
                                        {&Events::onFailed, &Events::onClosed}}) {
        const auto ad = std::make_shared<FakeAd>();
        Answer(ad);
        ASSERT_TRUE(source.IsReadyRewardBased(Spot::Skip));
        source.ShowRewardBased(Spot::Skip, record);
        (ad->events.*first)();
        (ad->events.*second)();
        RunFrames(2);
        // The test's own pointer is the last one left, so the manager has let go of the ad.
        EXPECT_EQ(ad.use_count(), 1);
    }
    EXPECT_THAT(results, ElementsAre(AdsResult::Finished, AdsResult::Skipped, AdsResult::Failed));
}

TEST_F(AdmobManagerTest, AnInterstitialBelongsToItsPlacementAndAnswersOnceFromAnyThread) {
    const auto ad = std::make_shared<FakeAd>();
    source.LoadInterstitial(Spot::Hint);
    Answer(ad);
    source.ShowInterstitial(Spot::Skip, record);
    source.ShowInterstitial(Spot::Hint, record);

    // Joined at once, so both events have been fired before the results are read. One result is
    // there by then; the other arrives only after frames have run.
    std::jthread([&] {
        ad->events.onFailed();
        ad->events.onClosed();
    }).join();
    EXPECT_THAT(results, ElementsAre(AdsResult::Failed));
    RunSeconds(0.4);
    EXPECT_THAT(results, ElementsAre(AdsResult::Failed, AdsResult::Finished));
    // The next load starts between 0.4 and 0.6 seconds of running, not as soon as the result is
    // delivered.
    EXPECT_EQ(network.loads.size(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(network.loads.size(), 1);
}

TEST_F(AdmobManagerTest, TheNetworkStartsWhateverComesOfTheConsent) {
    const auto expectStartAfter = [&](const std::string& result) {
        bool isStarted = false;
        source.Initialize([&] { isStarted = true; });
        RunUntil([&] { return isStarted; });
        EXPECT_TRUE(HasLogged("[Admob] UpdateConsent result: " + result)) << result;
    };
    // The faults are added without clearing earlier ones, so the order matters: a form error
    // outranks the refusal to request ads, and a consent error outranks both.
    expectStartAfter("Success");
    network.canRequestAds = false;
    expectStartAfter("ConsentRequestError");
    network.formError = "no form";
    expectStartAfter("ConsentShowFormError");
    network.consentError = "offline";
    expectStartAfter("ConsentUpdateError");
    EXPECT_THAT(TakeErrors(), ElementsAre("[Admob] consentError2 no form", "[Admob] consentError1 offline"));
}

TEST_F(AdmobManagerTest, AFailedBannerIsReplacedAfterAWaitThatGrowsUntilOneLoads) {
    AdsManager& ads = AdsManager::Instance();
    ads.AddAdsPlatform(source);
    int loadedCount = 0;
    const auto first = ads.CreateBanner(Spot::Banner, {}, [&] { ++loadedCount; });
    // Returns the seconds between the failure and the creation of another banner by the network.
    const auto waitAfterFailure = [&] {
        network.banners.back().onLoadFailed();
        return SecondsUntil([&, count = network.banners.size()] { return network.banners.size() > count; });
    };
    EXPECT_EQ(waitAfterFailure(), 60);
    EXPECT_EQ(waitAfterFailure(), 120);
    // The replaced banner is gone, and the reference to it reads as empty.
    EXPECT_FALSE(first);

    network.banners.back().onLoaded();
    EXPECT_EQ(waitAfterFailure(), 60);
    // The banner that loaded is the third one, yet it reports to the callback given for the first,
    // so replacements inherit it.
    EXPECT_EQ(loadedCount, 1);

    const auto last = ads.GetBanner(Spot::Banner);
    last->Destroy();
    RunFrames();
    EXPECT_FALSE(last);
    // After the banner has been destroyed, asking for it again must still give something that can
    // be shown.
    EXPECT_NO_THROW(ads.GetBanner(Spot::Banner)->Show());
}

} // namespace
} // namespace Kelmo
