/*
 * Checks the desktop window by feeding SDL events in and reading the game's own events out. The
 * fixture opens a window on SDL's dummy driver and widens it, so that the screen has bars at its
 * sides. Tests push events with Send or SendFinger, and TakeEvents turns what the input source
 * yields into short texts to compare. The system font is checked here too, for a typeface that
 * does not exist.
 */
#include "Desktop/Display/SystemFont.h"
#include "Desktop/Display/Window.h"
#include "Engine/Host/IDisplay.h"
#include "Engine/Host/IInputSource.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>

namespace Kelmo {
namespace {

/// A window of 400 x 200 that nobody sees, with a screen of 50 x 100 in its middle.
class Window : public testing::Test {
protected:
    Window() {
        // The override priority beats a driver named in the environment, so no real window
        // appears.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        OpenWindow(host, "Test", {.screenSize = {50, 100}});
        SDL_Event event{};
        // The window's ID is needed to resize it, and the first window event carries it. The loop
        // stops with that event still in hand.
        while (SDL_PollEvent(&event) != 0 && event.type != SDL_WINDOWEVENT) {
        }
        SDL_SetWindowSize(SDL_GetWindowFromID(event.window.windowID), 400, 200);
        // Drops the events of opening and resizing, so that a test sees just its own.
        TakeEvents();
    }

    static void Send(SDL_Event event) { SDL_PushEvent(&event); }

    static void SendFinger(SDL_EventType type, SDL_FingerID finger) {
        // Positions are fractions of the window: 0.5 of 400 and 0.25 of 200 give (200, 50). The
        // screen starts at x = 150 and is drawn at twice its size, so this is 25 across and 25
        // down, or (25, 75) counted from the bottom.
        Send({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = 0.5f, .y = 0.25f}});
    }

    std::vector<std::string> TakeEvents() const {
        // Indexed by the phase's numeric value, so the order must match that of the enumeration.
        constexpr std::array PHASES{"began", "moved", "stationary", "ended", "canceled"};
        std::vector<std::string> events;
        while (const auto event = host.input->Poll()) {
            if (const auto* touch = std::get_if<Touch>(&*event)) {
                events.push_back(fmt::format("{} {} {:.0f} {:.0f}", touch->fingerId,
                                             PHASES.at(static_cast<size_t>(touch->phase)), touch->position.x,
                                             touch->position.y));
            } else if (const auto* pause = std::get_if<PauseEvent>(&*event)) {
                events.emplace_back(pause->isPaused ? "pause" : "resume");
            } else if (std::holds_alternative<QuitEvent>(*event)) {
                events.emplace_back("quit");
            }
        }
        return events;
    }

    Host host;
};

TEST_F(Window, LetterboxesAndCancelsHeldFingersWhenItLosesFocus) {
    // The height of 200 allows a scale of 2, and the width of 100 leaves 150 on either side.
    EXPECT_EQ(host.display->PixelSize(), Vec2Int(100, 200));

    // No button is held yet, so this movement must not produce a touch.
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 160, .y = 10}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 170, .y = 20}});
    SendFinger(SDL_FINGERDOWN, 77);
    SendFinger(SDL_FINGERUP, 77);
    // Only the mouse's touch is still held, so it alone is canceled, before the pause. The
    // button's late release then yields nothing, and finger 78 gets the freed number 0.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
    SendFinger(SDL_FINGERDOWN, 78);
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("0 began 10 90", "1 began 25 75", "1 ended 25 75",
                                                   "0 canceled 10 90", "pause", "0 began 25 75"));
}

TEST_F(Window, TerminationSignalAsksToQuit) {
    // Unhandled, the signal would end the test program; here it has to arrive as an event.
    std::raise(SIGTERM);
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("quit"));
}

TEST(SystemFont, MissingTypefaceIsNamedAndNotReplaced) {
    EXPECT_THAT([] { SystemFont("NoSuchFace").Open(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("NoSuchFace")));
}

} // namespace
} // namespace Kelmo
