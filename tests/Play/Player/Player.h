#pragma once

#include "Play/Player/Sight.h"
#include "Support/Driver.h"

#include <limits>

namespace Kelmo {

/// Plays the game as a person would: it may look at anything, but acts only through touches and keys. Whatever it
/// cannot do throws, saying why; no wait lasts longer than a minute of game time.
class Player {
public:
    static constexpr int ALL_PIECES = std::numeric_limits<int>::max();

    explicit Player(Driver& driver) : driver(driver) {}

    /// Whether a screen is open and a touch could do something.
    static bool IsTakingInput();
    /// Runs until the game has taken input for one second on end.
    void Idle();
    /// Runs until that screen is the current one, and then idles.
    void WaitForScreen(std::string_view name);

    // A button goes by its name or by its label; `index` counts those in reading order.
    static bool CanTap(std::string_view name, int index = 0) { return FindButton(name, index).has_value(); }
    void Tap(std::string_view name, int index = 0);
    void TapWhenShown(std::string_view name, int index = 0);
    /// Whether a visible text contains these words.
    static bool Sees(std::string_view words);

    void Back() { driver.PressKey(KeyCode::Escape); }
    /// Into the visible input field.
    void Type(std::string text);
    void SetPaused(bool isPaused);
    void MoveClock(std::chrono::seconds amount) { driver.host.clock->start += amount; }

    /// Drags so many pieces to their answers, moving the view and confirming tutorial steps. Pieces that lie wrong
    /// go back to the picker first.
    void Solve(int count = ALL_PIECES);

private:
    static std::optional<Vec2> FindButton(std::string_view name, int index);

    Driver& driver;
};

} // namespace Kelmo
