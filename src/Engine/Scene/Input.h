#pragma once

#include "Engine/Core/Registry.h"
#include "Engine/Host/IInputSource.h"

#include <vector>

namespace Kelmo {

/// The input of the current frame. A finger begins and ends in different frames however short the tap, so whoever
/// looks once a frame misses nothing.
class Input {
public:
    static Input& Current() { return Global<Input>(); }

    /// Every finger on the screen, oldest first, including those that leave it in this frame. A pause cancels them all.
    const std::vector<Touch>& Touches() const { return touches; }

    bool IsKeyHeld(KeyCode key) const;
    bool WasKeyPressed(KeyCode key) const { return HasKeyEvent(key, true); }
    bool WasKeyReleased(KeyCode key) const { return HasKeyEvent(key, false); }
    /// What was typed, in order, with '\b' for each backspace.
    const std::string& TypedText() const { return typedText; }
    const std::optional<WheelEvent>& Wheel() const { return wheel; }

    /// For the frame loop: the application was paused (true) or resumed (false), or asked to quit, in this frame.
    std::optional<bool> PauseChange() const { return pauseChange; }
    bool IsQuitRequested() const { return isQuitRequested; }

    /// For the frame loop: forgets the last frame and takes the events that belong to the new one.
    void BeginFrame(IInputSource& source);

private:
    bool HasKeyEvent(KeyCode key, bool isDown) const;

    // Each is false when the event has to wait for the next frame.
    bool Take(const Touch& touch);
    bool Take(const KeyEvent& event);
    bool Take(const TextEvent& event);
    bool Take(const WheelEvent& event);
    bool Take(const PauseEvent& event);
    bool Take(const QuitEvent& event);

    std::vector<Touch> touches;
    std::vector<KeyCode> heldKeys;
    std::vector<KeyEvent> keyEvents;
    std::string typedText;
    std::optional<WheelEvent> wheel;
    std::optional<bool> pauseChange;
    bool isQuitRequested = false;
    std::optional<InputEvent> deferred;
};

} // namespace Kelmo
