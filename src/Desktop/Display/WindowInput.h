#pragma once

#include "Desktop/Display/WindowDisplay.h"
#include "Engine/Host/IInputSource.h"

#include <deque>
#include <map>

namespace Kelmo {

/// The window's events. A new finger takes the lowest free number; the mouse is only ever finger 0.
class WindowInput : public IInputSource {
public:
    explicit WindowInput(std::shared_ptr<WindowDisplay> display);

    std::optional<InputEvent> Poll() override;

private:
    /// SDL's numbers of a touch device and of a finger on it.
    using PointerId = std::pair<SDL_TouchID, SDL_FingerID>;

    void Translate(const SDL_Event& event);
    void OnKey(const SDL_KeyboardEvent& event);
    void OnWindow(const SDL_WindowEvent& event);
    void OnMouse(TouchPhase phase, int x, int y);
    void OnFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    void OnPointer(PointerId pointer, TouchPhase phase, Vec2 windowPoint);
    int FreeFingerId() const;
    void Pause();

    std::shared_ptr<WindowDisplay> display;
    std::deque<InputEvent> pending;
    std::map<PointerId, Touch> held;
};

} // namespace Kelmo
