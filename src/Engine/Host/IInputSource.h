#pragma once

#include "Engine/Core/Geometry.h"

#include <optional>
#include <string>
#include <variant>

namespace Kelmo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger; the mouse is finger 0 while its button is held.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen units from the lower-left corner.
    Vec2 position{};
};

/// A letter, a digit or the space bar is the value of its lower-case character: `KeyCode{'a'}`.
enum class KeyCode { None = 0, Backspace = '\b', Return = '\r', Escape = 27, LeftControl = 256, LeftShift };

struct KeyEvent {
    KeyCode key;
    bool isDown;
};

struct TextEvent {
    std::string text;
};

struct WheelEvent {
    Vec2 position;
    /// Notches; y is positive away from the user.
    Vec2 turn;
};

struct PauseEvent {
    bool isPaused;
};

struct QuitEvent {};

using InputEvent = std::variant<Touch, KeyEvent, TextEvent, WheelEvent, PauseEvent, QuitEvent>;

class IInputSource {
public:
    virtual ~IInputSource() = default;

    /// The next event, if one is waiting. Never blocks.
    virtual std::optional<InputEvent> Poll() = 0;
};

} // namespace Kelmo
