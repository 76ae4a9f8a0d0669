/*
 * Turns what is on the screen into touches and events. A button is looked up afresh through Sight
 * for each tap, and the driver touches the middle of its visible part. Each wait hands the driver
 * a condition and a few words that say what is awaited. Solve leaves the work to a Solver, which
 * taps through this same player.
 */
#include "Play/Player/Player.h"

#include "Engine/Scene/Time.h"
#include "Engine/UI/InputField.h"
#include "Play/Player/Solver.h"
#include "Runtime/Ads/AdsManager.h"
#include "Runtime/UIFlow/UIFlow.h"
#include "Scripts/Util/DimmedManager.h"

#include <fmt/format.h>

namespace Kelmo {

bool Player::IsTakingInput() {
    // ScreenName() is empty until the flow exists, so Instance() is not asked before then and this
    // can be polled during a launch.
    if (Sight::ScreenName().empty() || UIFlow::Instance().IsMoving()) {
        return false;
    }
    // The house ad stands in front of the blocker.
    return !DimmedManager::Instance().IsEnabled() ||
           (AdsManager::Instance().IsShowingAds() && !Sight::Buttons().empty());
}

void Player::Idle() {
    int calmFrames = 0;
    driver.RunUntil(
        [&] {
            // One blocked frame starts the count again, so a short gap between two transitions
            // does not pass for calm. At a target of 60 the wait ends on the 61st good frame in a
            // row.
            calmFrames = IsTakingInput() ? calmFrames + 1 : 0;
            return calmFrames > Time::Current().targetFrameRate;
        },
        "the game to take input");
}

void Player::WaitForScreen(std::string_view name) {
    driver.RunUntil([&] { return Sight::ScreenName() == name; }, name);
    Idle();
}

std::optional<Vec2> Player::FindButton(std::string_view name, int index) {
    for (const Sight::Item& button : Sight::Buttons()) {
        // `index` goes down only on a match: with 1, the first match lowers it to 0 and the second
        // is returned.
        if ((button.name == name || button.text == name) && index-- == 0) {
            return button.rect.Center();
        }
    }
    return std::nullopt;
}

void Player::Tap(std::string_view name, int index) {
    const auto position = FindButton(name, index);
    if (!position) {
        throw std::runtime_error(
            fmt::format("No button '{}' {} takes a tap on '{}'", name, index, Sight::ScreenName()));
    }
    driver.Tap(*position);
}

void Player::TapWhenShown(std::string_view name, int index) {
    // A button that is still sliding in would be gone from under the finger by the release.
    std::optional<Vec2> position;
    driver.RunUntil(
        [&] {
            const auto before = std::exchange(position, FindButton(name, index));
            // The first look has nothing to compare with, so at least two are needed, and both
            // must find the same centre.
            return position && position == before;
        },
        name);
    driver.Tap(position.value());
}

bool Player::Sees(std::string_view words) {
    return std::ranges::any_of(Sight::Items(),
                               [&](const Sight::Item& item) { return item.text.find(words) != std::string::npos; });
}

void Player::Type(std::string text) {
    const auto fields = Sight::Live<InputField>();
    if (fields.empty()) {
        throw std::runtime_error("No input field is visible");
    }
    driver.Tap(Sight::ScreenRect(fields.front()->Object()).Center());
    // The event names no field, so the tap that picks one has to come first.
    driver.host.input->Push(TextEvent{std::move(text)});
    driver.RunFrames();
}

void Player::SetPaused(bool isPaused) {
    driver.host.input->Push(PauseEvent{isPaused});
    driver.RunFrames();
}

void Player::Solve(int count) {
    Solver solver(*this, driver);
    while (count > 0 && solver.PlaceOne()) {
        --count;
    }
}

} // namespace Kelmo
