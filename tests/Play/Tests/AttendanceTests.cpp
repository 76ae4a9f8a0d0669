/*
 * Plays the daily check-in by moving the clock by days, relaunching and looking at whether the
 * popup opens. The saves carry the date and the streak from one launch to the next, so each visit
 * depends on those before it. The tests compare the saved purse or the streak after taking the
 * reward, after a damaged date and after an ad that was or was not watched.
 */
#include "Play/Tests/PurseTest.h"
#include "Runtime/DB/Core/TableService.h"
#include "Scripts/UI/Goods/GoodsDisplayManager.h"
#include "Scripts/UI/Home/AttendanceManager.h"

namespace Kelmo {
namespace {

using std::chrono::days;

struct Attendance : PurseTest {
    /// At noon, so that no test runs over midnight.
    Attendance() { host.clock->start = std::chrono::floor<days>(host.clock->start) + std::chrono::hours(12); }

    /// Whether the popup opens.
    bool ComeBackAfter(days absence) {
        player.MoveClock(absence);
        Launch();
        return Sight::ScreenName() == "AttendancePopup";
    }
};

TEST_F(Attendance, PaysMoreEachDayForAWeekAndSavesBeforeTheDiaHaveLanded) {
    LaunchWith({});
    Purse expected;
    // The eighth day pays 10 again, while the streak is unbroken. The expectation adds up: after
    // three days it is 60 dia, 6 hints and 6 VIP tickets.
    for (const int reward : {10, 20, 30, 40, 50, 60, 70, 10}) {
        ASSERT_TRUE(ComeBackAfter(days(1)));
        player.Tap("TakeAndClose");
        expected.dia += reward;
        expected.hints += 2;
        expected.vipTickets += 2;
        ASSERT_EQ(Saved(), expected);
    }
}

TEST_F(Attendance, CountsCalendarDaysInARow) {
    struct Visit {
        int absence;
        bool opens;
        int streak;
    };
    LaunchWith({});
    // Each absence counts from the visit before, so the visits fall on days 1, 1, 2, 1 and 4.
    // Going back to day 1 leaves the streak at 2, and day 4 starts anew because day 3 was missed.
    for (const Visit visit : {Visit{1, true, 1}, {0, false, 1}, {1, true, 2}, {-1, false, 2}, {3, true, 1}}) {
        EXPECT_EQ(ComeBackAfter(days(visit.absence)), visit.opens) << visit.absence;
        EXPECT_EQ(AttendanceManager::Instance().Count(), visit.streak) << visit.absence;
    }
}

TEST_F(Attendance, TakesADamagedDateForNoCheckInAtAll) {
    LaunchWith({});
    EditSaves([] {
        TableService::SetStringProperty("atDate", "last Tuesday");
        TableService::SetIntProperty("atCount", 5);
        TableService::Save();
    });
    // The clock stands still here, so only the damaged date can make the popup open. The streak
    // restarts at 1 instead of going on from 5.
    EXPECT_TRUE(ComeBackAfter(days(0)));
    EXPECT_EQ(AttendanceManager::Instance().Count(), 1);
}

TEST_F(Attendance, DoublesTheDiaForAnAdThatWasWatched) {
    LaunchWith({});
    ASSERT_TRUE(ComeBackAfter(days(1)));
    player.Tap("TakeDoubleAndClose");
    TapTo("Close", "StageController");
    RunSeconds(2);
    EXPECT_EQ(GoodsDisplayManager::Instance().diaCount->GetText(), "20");
    EXPECT_EQ(Saved().dia, 20);
}

TEST_F(Attendance, StaysOpenAndGivesNothingMoreWhenThereIsNoAd) {
    SetRemoteConfig(R"({"LocalAdsRvRate": -1})");
    LaunchWith({});
    ASSERT_TRUE(ComeBackAfter(days(1)));
    AdsManager::Instance().SetLastAdsPlatform({});
    TapTo("TakeDoubleAndClose", "ConfirmPopup");
    TapTo("OnClickedConfirm", "AttendancePopup");
    TapTo("TakeAndClose", "StageController");
    // This is the plain reward of a first day: the failed attempt neither doubled it nor used it
    // up.
    EXPECT_EQ(Saved(), (Purse{.dia = 10, .hints = 2, .vipTickets = 2}));
}

} // namespace
} // namespace Kelmo
