/*
 * Drives the daily check-in popup with a fake clock. Launch restarts the app and sets up a fresh
 * popup, while OpenAfter moves the clock and opens it, so the streak has to survive in the stored
 * atDate and atCount. Days turns the row of icons into a string, and taken collects the days the
 * popup reports.
 */
#include "Engine/Core/DateTime.h"
#include "Scenes/Library/CheckInPopup.h"
#include "Scenes/Library/TemplateTest.h"
#include "Support/FakeServices.h"

namespace Kelmo {
namespace {

using namespace std::chrono_literals;

struct CheckIn : TemplateTest {
    void SetUp() override {
        host.clock->utcOffset = 9h;
        // This is 23:50 local time on 27 February 2024, with the 9 hour offset taken off to give
        // UTC. Ten minutes reach the next calendar day, and the leap day falls inside the streak.
        host.clock->start = std::chrono::sys_days(2024y / 2 / 27) + 23h + 50min - 9h;
        Launch("Double");
    }

    void Launch(std::string_view doubleText) {
        Relaunch();
        Show([&](Node canvas) { popup = BuildCheckInPopup(canvas); });
        popup->Setup(
            [](CheckInRewardIcon& icon, int day) {
                icon.SetRewardIcon(Art(day % 2 == 0 ? "Icons/gold" : "Icons/hint"), Vec2(50 + day));
                icon.SetRewardText(std::to_string(10 * (day + 1)));
            },
            doubleText);
    }

    void OpenAfter(std::chrono::minutes time) {
        // The clock stays moved even if Open throws, so the next call starts from there.
        host.clock->start += time;
        popup->Open([&](int day, bool isDouble) { taken += std::to_string(day) + (isDouble ? "d " : " "); });
        RunSeconds(1);
    }

    /// A letter for each day: checked, today or normal, in upper case under a check mark.
    std::string Days() const {
        std::string days;
        for (const auto& icon : popup->checkInRewardIcons) {
            const Color color = icon->background->color;
            const char* letters = color == popup->todayColor ? "tT" : color == popup->checkedColor ? "cC" : "nN";
            days += letters[icon->check->IsActive()];
        }
        return days;
    }

    Ref<CheckInRewardPopup> popup;
    std::string taken;
};

TEST_F(CheckIn, AStreakGrowsByCalendarDaysAcrossLaunchesAndEndsOnAMissedDay) {
    EXPECT_EQ(TableService::GetProperty("atDate")->AsString(), "19990101010001");
    OpenAfter(0min);
    EXPECT_EQ(Days(), "Tnnnnnn");
    Launch("");
    EXPECT_FALSE(popup->doubleButton->IsActive());
    // At 23:59 it is still the day of the last opening, so Open throws. One more minute is
    // midnight, and 47 hours after that it is 23:00 on 29 February, the third day in a row.
    EXPECT_THROW(OpenAfter(9min), std::logic_error);
    OpenAfter(1min);
    OpenAfter(47h);
    EXPECT_EQ(Days(), "CCTnnnn");
    EXPECT_EQ(popup->todayRewardText->GetText(), "30");
    EXPECT_EQ(popup->todayRewardIcon->sprite->name, "gold");
    EXPECT_EQ(popup->todayRewardIcon->Object().Size(), Vec2(52));
    // From 23:00 on 29 February, 26 hours lead to 01:00 on 2 March. 1 March was missed, so the
    // streak restarts.
    OpenAfter(26h);
    EXPECT_EQ(Days(), "Tnnnnnn");

    // Neither a clock set back before the last check-in nor an unreadable stored date may open the
    // popup.
    host.clock->start -= 72h;
    EXPECT_FALSE(popup->ShouldOpen());
    TableService::SetStringProperty("atDate", "long ago");
    EXPECT_FALSE(popup->ShouldOpen());
}

TEST_F(CheckIn, TakingReportsTheDayAndTheLastOneStartsTheCycleOver) {
    const auto& cloud = Install<FakeEngineCloud>(&Services::cloud);
    for (int day = 0; day < 7; ++day) {
        OpenAfter(24h);
        TapOn(day == 6 ? "TakeDouble" : "Take");
        EXPECT_FALSE(popup->Object().IsActive());
    }
    EXPECT_EQ(taken, "0 1 2 3 4 5 6d ");
    EXPECT_THAT(cloud.DataOf("check_in_reward"), testing::IsSupersetOf(EventData{{"isDouble", true}, {"dayIndex", 6}}));
    EXPECT_EQ(TableService::GetProperty("atCount")->AsInt(), 0);
    EXPECT_FALSE(popup->ShouldOpen());
    OpenAfter(24h);
    EXPECT_EQ(Days(), "Tnnnnnn");
}

TEST_F(CheckIn, TheCycleStartsOverAlsoWhenItsLastRewardWasNeverTaken) {
    for (int day = 0; day < 8; ++day) {
        // Nothing is taken here, yet the eighth opening is day 0 again.
        OpenAfter(24h);
    }
    TapOn("Take");
    EXPECT_EQ(taken, "0 ");
}

} // namespace
} // namespace Kelmo
