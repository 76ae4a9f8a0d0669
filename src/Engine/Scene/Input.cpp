/*
 * Deals the host's events out to frames so that no beginning or end of a touch is overwritten
 * before it was seen. BeginFrame clears what belonged to the last frame, then feeds events to the
 * Take overloads until one refuses. The refused event is kept and goes first in the next frame, so
 * the order of events never changes. Fingers and held keys carry over between frames.
 */
#include "Engine/Scene/Input.h"

#include <algorithm>
#include <utility>

namespace Kelmo {
namespace {

bool IsLeaving(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

} // namespace

bool Input::IsKeyHeld(KeyCode key) const {
    return std::ranges::find(heldKeys, key) != heldKeys.end();
}

bool Input::HasKeyEvent(KeyCode key, bool isDown) const {
    return std::ranges::any_of(keyEvents, [=](KeyEvent event) { return event.key == key && event.isDown == isDown; });
}

void Input::BeginFrame(IInputSource& source) {
    // Fingers that left stayed listed for one frame, and go now.
    std::erase_if(touches, IsLeaving);
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
    }
    keyEvents.clear();
    typedText.clear();
    wheel.reset();
    pauseChange.reset();

    while (auto event = deferred ? std::exchange(deferred, std::nullopt) : source.Poll()) {
        if (!std::visit([this](const auto& kind) { return Take(kind); }, *event)) {
            deferred = std::move(event);
            return;
        }
    }
}

bool Input::Take(const Touch& touch) {
    const auto known = std::ranges::find(touches, touch.fingerId, &Touch::fingerId);
    if (known == touches.end()) {
        // Moves and ends of an unlisted finger are dropped, such as those that still arrive after
        // a pause cancelled it.
        if (touch.phase == TouchPhase::Began) {
            touches.push_back(touch);
        }
        return true;
    }
    // For a quick tap, this frame shows Began; the end waits until the next, where the phase has
    // become Stationary.
    if (known->phase == TouchPhase::Began || IsLeaving(*known)) {
        return false;
    }
    // A finger that begins again without having ended is cancelled first.
    if (touch.phase == TouchPhase::Began) {
        known->phase = TouchPhase::Canceled;
        return false;
    }
    // The last move gets a frame of its own, so that a quick drag is not taken for a tap.
    if (IsLeaving(touch) && known->phase == TouchPhase::Moved) {
        return false;
    }
    *known = touch;
    return true;
}

bool Input::Take(const KeyEvent& event) {
    // With down, up, down of one key, the first two share this frame and the second down waits.
    if (HasKeyEvent(event.key, event.isDown)) {
        return false;
    }
    keyEvents.push_back(event);
    // Erasing first keeps a repeated down from listing the key twice.
    std::erase(heldKeys, event.key);
    if (event.isDown) {
        heldKeys.push_back(event.key);
    }
    if (event.isDown && event.key == KeyCode::Backspace) {
        typedText += '\b';
    }
    return true;
}

bool Input::Take(const TextEvent& event) {
    typedText += event.text;
    return true;
}

bool Input::Take(const WheelEvent& event) {
    // Turns within one frame add up, at the latest position.
    wheel = {event.position, event.turn + (wheel ? wheel->turn : Vec2{})};
    return true;
}

bool Input::Take(const PauseEvent& event) {
    // A finger that has just begun is shown as such for a frame before a pause may cancel it.
    if (pauseChange || std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) {
        return false;
    }
    pauseChange = event.isPaused;
    for (Touch& touch : touches) {
        if (event.isPaused && !IsLeaving(touch)) {
            touch.phase = TouchPhase::Canceled;
        }
    }
    return true;
}

bool Input::Take(const QuitEvent& /*event*/) {
    isQuitRequested = true;
    return true;
}

} // namespace Kelmo
