/*
 * Turns SDL's events into the engine's input events. Poll translates SDL events until at least one
 * result is queued in `pending`, then hands results out one by one in order. Mouse and fingers
 * share one path, OnPointer, which tracks pressed pointers in `held` and gives each a small finger
 * id. Losing focus cancels what is held, and changes to the window ask the display for a full
 * repaint.
 */
#include "Desktop/Display/WindowInput.h"

#include <utility>

namespace Kelmo {
namespace {

KeyCode ToKeyCode(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    default:
        // SDL's key codes ignore Shift, so lower case covers the letters. Anything else becomes
        // None, which OnKey drops.
        const bool isCharacter = key == ' ' || (key >= '0' && key <= '9') || (key >= 'a' && key <= 'z');
        return isCharacter ? KeyCode{key} : KeyCode::None;
    }
}

/// The middle of a pixel, so that a press on the screen's first row is inside it.
Vec2 CenterOf(int x, int y) {
    return Vec2(x, y) + 0.5f;
}

} // namespace

WindowInput::WindowInput(std::shared_ptr<WindowDisplay> display) : display(std::move(display)) {
    // Without these two hints SDL would also report a touch as a mouse and a mouse as a touch, and
    // one press would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window into focus also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

std::optional<InputEvent> WindowInput::Poll() {
    // An SDL event may yield nothing, or several results as in Pause, so the loop runs until
    // something is queued or SDL has no more.
    for (SDL_Event event; pending.empty() && SDL_PollEvent(&event) != 0;) {
        Translate(event);
    }
    if (pending.empty()) {
        return std::nullopt;
    }
    InputEvent next = std::move(pending.front());
    pending.pop_front();
    return next;
}

void WindowInput::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
            OnMouse(isDown ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
        }
        break;
    // Sent on even with no button down; OnPointer drops moves of a pointer that is not held.
    case SDL_MOUSEMOTION: OnMouse(TouchPhase::Moved, event.motion.x, event.motion.y); break;
    case SDL_MOUSEWHEEL:
        pending.emplace_back(WheelEvent{display->ToScreen(CenterOf(event.wheel.mouseX, event.wheel.mouseY)),
                                        {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_FINGERDOWN: OnFinger(TouchPhase::Began, event.tfinger); break;
    case SDL_FINGERMOTION: OnFinger(TouchPhase::Moved, event.tfinger); break;
    case SDL_FINGERUP: OnFinger(TouchPhase::Ended, event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(event.key); break;
    case SDL_TEXTINPUT: pending.emplace_back(TextEvent{event.text.text}); break;
    case SDL_WINDOWEVENT: OnWindow(event.window); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: display->RequestRepaint(); break;
    case SDL_QUIT: // SDL sends this for SIGTERM and SIGINT too.
        pending.emplace_back(QuitEvent{});
        break;
    default: break;
    }
}

void WindowInput::OnKey(const SDL_KeyboardEvent& event) {
    const KeyCode key = ToKeyCode(event.keysym.sym);
    // Holding a key gives one press, except for Backspace, whose repeats pass so that it can go on
    // deleting.
    if (key != KeyCode::None && (event.repeat == 0 || key == KeyCode::Backspace)) {
        pending.emplace_back(KeyEvent{key, event.type == SDL_KEYDOWN});
    }
}

void WindowInput::OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    // Minimising can also take the focus away, so two pauses may follow each other; the second
    // finds no touches left to cancel.
    case SDL_WINDOWEVENT_MINIMIZED: Pause(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        pending.emplace_back(PauseEvent{false});
        display->RequestRepaint();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: display->RequestRepaint(); break;
    default: break;
    }
}

void WindowInput::OnMouse(TouchPhase phase, int x, int y) {
    // A mouse press counts only while finger id 0 is free, so the mouse never joins as a further
    // finger. Moves and releases pass, to finish a press that has begun.
    if (phase != TouchPhase::Began || FreeFingerId() == 0) {
        OnPointer({SDL_MOUSE_TOUCHID, 0}, phase, CenterOf(x, y));
    }
}

// The comparison also lets through devices whose type SDL does not know, as their value lies below
// that of a direct one.
void WindowInput::OnFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A touch pad has fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) <= SDL_TOUCH_DEVICE_DIRECT) {
        // SDL gives finger positions as fractions of the window: 0.25 in a window 800 wide is 200.
        OnPointer({event.touchId, event.fingerId}, phase, Vec2{event.x, event.y} * display->WindowSize());
    }
}

void WindowInput::OnPointer(PointerId pointer, TouchPhase phase, Vec2 windowPoint) {
    if (phase == TouchPhase::Began) {
        // A pointer that is already held keeps its finger id.
        held.try_emplace(pointer, Touch{FreeFingerId()});
    }
    const auto found = held.find(pointer);
    // Not pressed, or cancelled by Pause: its moves and release are ignored until it is pressed
    // again.
    if (found == held.end()) {
        return;
    }
    found->second = {found->second.fingerId, phase, display->ToScreen(windowPoint)};
    pending.emplace_back(found->second);
    // Erased only after the event is queued; from then on the finger id is free for another
    // pointer.
    if (phase == TouchPhase::Ended) {
        held.erase(found);
    }
}

// The smallest id not in use: with 0 and 2 held, it is 1.
int WindowInput::FreeFingerId() const {
    int id = 0;
    while (std::ranges::any_of(held, [&](const auto& entry) { return entry.second.fingerId == id; })) {
        ++id;
    }
    return id;
}

void WindowInput::Pause() {
    // Empties `held` while going through the old entries, so the late release of a cancelled touch
    // finds nothing. The cancellations are queued ahead of the pause itself.
    for (const auto& [pointer, touch] : std::exchange(held, {})) {
        pending.emplace_back(Touch{touch.fingerId, TouchPhase::Canceled, touch.position});
    }
    pending.emplace_back(PauseEvent{true});
}

} // namespace Kelmo
