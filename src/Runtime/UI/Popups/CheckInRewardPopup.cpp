/*
 * Runs a daily check-in on two stored properties, a date and a count. `Setup` must come first, as
 * it fetches both. `Open` works out the streak from them, paints the day icons and stores the new
 * count at once; taking the reward later relies on that stored count to know the day.
 */
#include "Runtime/UI/Popups/CheckInRewardPopup.h"

#include "Engine/Core/DateTime.h"
#include "Engine/Core/NumberText.h"
#include "Engine/Core/Required.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/DB/Core/TableService.h"

namespace Kelmo {
namespace {

constexpr std::string_view DATE_SAVE_FORMAT = "yyyyMMddHHmmss";
// A well-formed time long past: a date that holds it is due in `ShouldOpen` and continues no
// streak.
constexpr std::string_view NEVER = "19990101010001";

} // namespace

void CheckInRewardIcon::SetRewardIcon(SpritePtr sprite, Vec2 size) const {
    rewardIcon->sprite = std::move(sprite);
    rewardIcon->Object().SetSize(size);
}

void CheckInRewardPopup::Setup(const Action<CheckInRewardIcon&, int>& iconSetupFunc, std::string_view doubleText) {
    lastCheckDate = TableService::GetProperty("atDate", StringVariable(NEVER));
    lastCheckCount = TableService::GetProperty("atCount", IntVariable(0));
    if (doubleText.empty()) {
        doubleButton->SetActive(false);
    } else {
        doubleButtonText->SetText(doubleText);
    }
    for (int day = 0; const Ref<CheckInRewardIcon>& icon : checkInRewardIcons) {
        iconSetupFunc(*icon, day++);
    }
}

bool CheckInRewardPopup::ShouldOpen() const {
    const auto last = lastCheckDate ? DateTime::TryParse(lastCheckDate->AsString(), DATE_SAVE_FORMAT) : std::nullopt;
    return last && last->Date() < DateTime::Now().Date();
}

void CheckInRewardPopup::Open(TakeCallback callback) {
    if (!ShouldOpen()) {
        throw std::logic_error("Check-in reward can't open");
    }
    takeRewardCallback = std::move(callback);
    // Must be read before `Store`, which overwrites both the date and the count. With 2 days
    // stored up to yesterday, today is day 2, the third icon, and 3 is stored.
    const int today = StreakBeforeToday();
    ShowDays(today);
    Store(today + 1);
    Object().SetActive(true);
}

int CheckInRewardPopup::StreakBeforeToday() const {
    const DateTime last = DateTime::Parse(lastCheckDate->AsString(), DATE_SAVE_FORMAT);
    // Only calendar dates count: 23:59 and 00:01 the next morning are consecutive days, while a
    // gap of two dates ends the streak.
    const bool wasYesterday = last.Date() + std::chrono::days(1) == DateTime::Now().Date();
    // An unreadable count is taken as 0, which starts a new cycle.
    const int count = TryParseInt(lastCheckCount->AsString()).value_or(0);
    // The count is still full when the last day's reward was never taken.
    return wasYesterday && count > 0 && count < DayCount() ? count : 0;
}

void CheckInRewardPopup::ShowDays(int today) const {
    for (int day = 0; const Ref<CheckInRewardIcon>& icon : checkInRewardIcons) {
        // Today's icon is ticked as soon as the popup opens, before the reward is taken.
        icon->EnableCheck(day <= today);
        icon->SetColor(day < today ? checkedColor : day == today ? todayColor : normalColor);
        if (day++ == today) {
            todayRewardIcon->sprite = icon->RewardIconImage().sprite;
            todayRewardIcon->Object().SetSize(icon->RewardIconImage().Object().Size());
            todayRewardText->SetText(icon->RewardString());
        }
    }
}

void CheckInRewardPopup::TakeReward(bool isDouble) {
    const int count = Required(lastCheckCount).AsInt();
    // `Open` has already counted today, so a stored 3 means day 2.
    takeRewardCallback(count - 1, isDouble);
    Analytics::Event("check_in_reward", {{"isDouble", isDouble}, {"dayIndex", count - 1}});
    if (count >= DayCount()) {
        // Ends the cycle: with seven icons, 7 becomes 0 and the next check-in shows day 0. The
        // date written is still today's, so the popup is not due again before tomorrow.
        Store(0);
    }
    Object().SetActive(false);
}

void CheckInRewardPopup::Store(int count) const {
    lastCheckCount->SetAsInt(count);
    lastCheckDate->SetAsString(DateTime::Now().ToString(DATE_SAVE_FORMAT));
    TableService::Save();
}

} // namespace Kelmo
