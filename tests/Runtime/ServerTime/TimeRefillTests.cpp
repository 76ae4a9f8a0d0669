/*
 * Checks how a count refills with time. Start gives a TimeRefillManager the fixture's count and
 * stamp, with the stamp set some seconds into the past, and runs a frame in which the due units
 * are paid. The tests then read the same two variables, the refill's own figures and the number of
 * saves.
 */
#include "Runtime/ServerTime/ServerTimeManager.h"
#include "Runtime/ServerTime/TimeRefillManager.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

using namespace std::chrono_literals;

class TimeRefillTest : public AppTest {
protected:
    static int Now() { return ServerTimeManager::Instance().TimestampUnix(); }

    /// Five units at most; then runs a frame.
    TimeRefillManager& Start(int amount, int refillTime, int secondsAgo) {
        count.SetAsInt(amount);
        stamp.SetAsInt(Now() - secondsAgo);
        auto& refill = SceneObject::Create("Lives").AddComponent<TimeRefillManager>();
        refill.Setup(count, 5, refillTime, stamp, [this] { ++saves; });
        RunFrames();
        return refill;
    }

    // The refill works on these two variables directly, so a test both reads its results here and
    // spends units here.
    IntVariable count;
    IntVariable stamp;
    int saves = 0;
};

TEST_F(TimeRefillTest, GivesWholeUnitsAndStartsTheNextOneAfresh) {
    // 150 seconds at 60 a unit pay two units, 2 + 2 = 4. The 30 seconds left over show once as a
    // rate of 0.5 but are not carried on, since the stamp moves to now.
    const TimeRefillManager& refill = Start(2, 60, 150);
    EXPECT_EQ(count.AsInt(), 4);
    EXPECT_EQ(stamp.AsInt(), Now());
    EXPECT_EQ(refill.FillRate.AsFloat(), 0.5f);
    EXPECT_EQ(saves, 1);
    RunFrames();
    EXPECT_EQ(refill.FillRate.AsFloat(), 0);
}

// A full count has no wait and gives an empty text. A stamp 90 seconds in the future shows one
// full wait of 60 seconds, not 150, and a refill time of 0 gives no units.
TEST_F(TimeRefillTest, ShowsTheWaitForTheNextUnit) {
    const struct {
        int refillTime, secondsAgo, amount;
        std::string text;
    } cases[] = {{59, 0, 1, "00:59"},    {498, 249, 1, "04:09"}, {3725, 0, 1, "1:02:05"},
                 {60, 1'000'000, 5, ""}, {60, -90, 1, "01:00"},  {0, 1000, 1, "00:00"}};
    for (const auto& [refillTime, secondsAgo, amount, text] : cases) {
        // Starts over so that the refill of the previous case does not act on the shared count and
        // stamp.
        Relaunch();
        EXPECT_EQ(Start(1, refillTime, secondsAgo).LeftRefillTime(), text);
        EXPECT_EQ(count.AsInt(), amount) << text;
    }
}

TEST_F(TimeRefillTest, SpendingStartsTheTimerOnlyFromAFullAmount) {
    const TimeRefillManager& refill = Start(5, 60, 1000);
    count.AddInt(-1);
    // The stamp was 1000 seconds old; had it stayed, the spent unit would come back at once.
    EXPECT_EQ(stamp.AsInt(), Now());

    host.clock->start += 30s;
    RunFrames();
    count.AddInt(-1);
    RunFrames();
    EXPECT_EQ(count.AsInt(), 3);
    // The second unit is spent from 4, so the running wait goes on: 60 - 30 = 30.
    EXPECT_EQ(refill.LeftRefillSecond(), 30);
    EXPECT_EQ(saves, 1);
}

} // namespace
} // namespace Kelmo
