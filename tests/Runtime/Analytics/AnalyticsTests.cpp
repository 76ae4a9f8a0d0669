/*
 * Follows analytics events to two receivers: the engine's cloud, which gets them at once, and the
 * app platform, which has to become available first. Until then events are held for the platform,
 * and the next event after that sends them ahead of itself.
 */
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Publishing/FirebaseUtil.h"
#include "Support/AppTest.h"
#include "Support/FakeServices.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public AppTest {
protected:
    static void MakePlatformAvailable() { FirebaseUtil::Current().Status = DependencyStatus::Available; }

    FakeAppPlatform& platform = Install<FakeAppPlatform>(&Services::platform);
    FakeEngineCloud& cloud = Install<FakeEngineCloud>(&Services::cloud);
};

TEST_F(AnalyticsTest, TheFirstHundredEventsAreHeldUntilThePlatformIsAvailable) {
    for (int i = 0; i < 101; ++i) {
        Analytics::Event(std::to_string(i));
    }
    EXPECT_EQ(cloud.events.size(), 101);
    EXPECT_THAT(platform.events, testing::IsEmpty());

    MakePlatformAvailable();
    Analytics::Event("next");
    Analytics::Event("last");
    // 100 held events and the two new ones make 102. The 101st, named "100", found no room, so
    // "next" follows "99" directly. A held event is marked as a retry, a direct one is not.
    ASSERT_EQ(platform.events.size(), 102);
    EXPECT_EQ(platform.events[99].first, "99");
    EXPECT_EQ(platform.events[100].first, "next");
    EXPECT_EQ(platform.DataOf("0"), (EventData{{"RetryToSend", "True"}}));
    EXPECT_EQ(platform.DataOf("next"), EventData{});
}

TEST_F(AnalyticsTest, ThePlatformGetsWideNumbersAndTextsInOrder) {
    MakePlatformAvailable();
    const EventData data{{"int", 3}, {"float", 0.5f}, {"flag", false}, {"none", {}}, {"text", "a"}};
    Analytics::Event("Typed", data);
    EXPECT_EQ(cloud.DataOf("Typed"), data);
    // The platform's copy is converted: the int becomes 64 bits wide, the float a double, the flag
    // a word and the missing value a text. The cloud's copy stays as it was given.
    EXPECT_EQ(platform.DataOf("Typed"),
              (EventData{{"int", int64_t{3}}, {"float", 0.5}, {"flag", "False"}, {"none", ""}, {"text", "a"}}));
}

TEST_F(AnalyticsTest, AFailedResendLosesOnlyTheCurrentEvent) {
    Analytics::Event("first");
    Analytics::Event("second");
    MakePlatformAvailable();
    platform.refusedEvent = "second";
    Analytics::Event("lost");
    EXPECT_TRUE(HasLogged("[Analytics Error] refused"));

    platform.refusedEvent = "";
    Analytics::Event("next");
    // The refusal interrupts the resend after "first" and leaves the held events in place, so
    // "first" is sent again with the next event. "lost" reaches neither receiver, since the
    // failure comes before the cloud's turn.
    EXPECT_THAT(platform.Names(), ElementsAre("first", "first", "second", "next"));
    EXPECT_THAT(cloud.Names(), ElementsAre("first", "second", "next"));
}

} // namespace
} // namespace Kelmo
