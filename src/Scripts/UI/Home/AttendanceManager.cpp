/*
 * Keeps the moment of the last check-in and the streak as two stored properties, and compares them
 * by calendar day, without the time. `Attendance` works out the new streak and leaves the writing
 * to `Reset`. `Initialize` must come first, since it fetches both properties.
 */
#include "Scripts/UI/Home/AttendanceManager.h"

#include "Engine/Core/DateTime.h"
#include "Engine/Core/NumberText.h"
#include "Engine/Core/Saturating.h"
#include "Runtime/DB/Core/TableService.h"

namespace Kelmo {
namespace {

constexpr std::string_view DATE_PATTERN = "yyyyMMddHHmmss";
// Has to fit `DATE_PATTERN`. It lies far enough back that a player with no stored date is due and
// starts at 1.
constexpr std::string_view NEVER = "19990101010001";

} // namespace

void AttendanceManager::Initialize() {
    lastCheckDate = TableService::GetProperty("atDate", StringVariable(NEVER));
    lastCheckCount = TableService::GetProperty("atCount", IntVariable(0));
}

int AttendanceManager::Count() const {
    return TryParseInt(lastCheckCount->AsString()).value_or(0);
}

DateTime AttendanceManager::Today() {
    return DateTime::Now().Date();
}

DateTime AttendanceManager::LastDay() const {
    return DateTime::TryParse(lastCheckDate->AsString(), DATE_PATTERN).value_or(DateTime()).Date();
}

bool AttendanceManager::IsDue() const {
    return LastDay() < Today();
}

bool AttendanceManager::Attendance() {
    // Read once, so that the test and the streak see the same two days even across midnight.
    const DateTime today = Today();
    const DateTime lastDay = LastDay();
    if (lastDay >= today) {
        return false;
    }
    // After a check-in on the 4th with a streak of 3, the 5th makes it 4, while the 6th starts
    // again at 1. A negative stored count is treated as 0.
    const bool continuesStreak = lastDay + std::chrono::days(1) == today;
    Reset(continuesStreak ? SaturatingAdd(std::max(Count(), 0), 1) : 1);
    return true;
}

void AttendanceManager::Reset(int count) {
    lastCheckCount->SetAsInt(count);
    lastCheckDate->SetAsString(DateTime::Now().ToString(DATE_PATTERN));
    TableService::Save();
}

} // namespace Kelmo
