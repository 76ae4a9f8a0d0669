/*
 * Works out what was earned from the time since `LastTimestamp` instead of adding up frames, so
 * time away from the app counts too. `Update` puts the fraction in `FillRate`, adds whole units to
 * `CurrentCount` and restarts the wait. Before `Setup`, `RefillTime` is 0 and `Update` returns
 * without touching the unset references.
 */
#include "Runtime/ServerTime/TimeRefillManager.h"

#include "Engine/Core/Saturating.h"
#include "Runtime/ServerTime/ServerTimeManager.h"

#include <fmt/format.h>

#include <cmath>

namespace Kelmo {
namespace {

constexpr float RATE_STEPS = 1000;

} // namespace

void TimeRefillManager::Setup(IVariable& targetCount, int max, int refillTimeSec, IVariable& lastTimestamp,
                              Action<> onRefill) {
    CurrentCount = targetCount;
    MaxCount = max;
    RefillTime = refillTimeSec;
    LastTimestamp = lastTimestamp;
    onRefillCallback = std::move(onRefill);
    binder.ClearBinding();
    binder.BindModelToController(targetCount, {this, &TimeRefillManager::OnCountChanged}, false);
}

int TimeRefillManager::LeftRefillSecond() const {
    // As fresh as the last `Update`: at a rate of 0.25 and 600 seconds for each unit, 450 are
    // left.
    return TruncateToInt((1 - FillRate.AsFloat()) * static_cast<float>(RefillTime));
}

std::string TimeRefillManager::LeftRefillTime() const {
    if (IsMax()) {
        return {};
    }
    const std::chrono::hh_mm_ss left{std::chrono::seconds(LeftRefillSecond())};
    const std::string rest = fmt::format("{:02}:{:02}", left.minutes().count(), left.seconds().count());
    return left.hours().count() > 0 ? fmt::format("{}:{}", left.hours().count(), rest) : rest;
}

void TimeRefillManager::Update() {
    if (RefillTime <= 0) {
        return;
    }
    if (IsMax()) {
        // The zero makes `OnCountChanged` restart the wait at the next spending. Otherwise the
        // time spent at the maximum would be paid out at once.
        FillRate.SetAsFloat(0);
        return;
    }
    const int64_t waited = int64_t{ServerTimeManager::Instance().TimestampUnix()} - LastTimestamp->AsInt();
    const float earned = static_cast<float>(waited) / static_cast<float>(RefillTime);
    // A clock that was set back earns nothing until it has caught up.
    const float units = std::max(std::min(earned, static_cast<float>(MaxCount)), 0.0f);
    // After 150 of 600 seconds, 0.25 units become 250 steps and a rate of 0.25. The remainder
    // drops the whole units, which are added below.
    FillRate.SetAsFloat(std::fmod(std::trunc(units * RATE_STEPS), RATE_STEPS) / RATE_STEPS);
    if (const int whole = TruncateToInt(units); whole > 0) {
        // At 4 of 5, three earned units give 5. The count is below the maximum here, so the limit
        // never lowers it.
        CurrentCount->SetAsInt(std::min(SaturatingAdd(CurrentCount->AsInt(), whole), MaxCount));
        RestartTimer();
    }
}

void TimeRefillManager::OnCountChanged() {
    // Spending while a unit is on its way keeps that progress.
    if (FillRate.AsFloat() == 0) {
        RestartTimer();
    }
}

void TimeRefillManager::RestartTimer() {
    LastTimestamp->SetAsInt(ServerTimeManager::Instance().TimestampUnix());
    onRefillCallback();
}

} // namespace Kelmo
