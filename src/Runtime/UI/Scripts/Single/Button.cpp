/*
 * Adds a pressed look, a lock after each click and a settable colour to the engine's button, with
 * the help of its reaction base.
 */
#include "Runtime/UI/Scripts/Single/Button.h"

#include "Runtime/Tween/ZefTween.h"

namespace Kelmo::ZefUtil::UI {

void Button::SetUIColor(UIColorType type, Color color) {
    if (type == UIColorType::Point && !UseCustomColor) {
        image->color = color;
    }
}

void Button::OnPointerDown(const PointerEvent& event) {
    Kelmo::Button::OnPointerDown(event);
    ShowPress(Object(), *this, true);
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    ShowPress(Object(), *this, false);
}

void Button::OnPointerExit(const PointerEvent& event) {
    Kelmo::Button::OnPointerExit(event);
    // A pointer that slides off must end the pressed look too.
    ShowPress(Object(), *this, false);
}

void Button::Awake() {
    onClick.Add({this, [this] { Lock(*this); }});
}

void Button::OnDestroy() {
    // The lock and the tweens must not outlast the button.
    Unlock();
    ZefTween::Cancel(Object());
}

} // namespace Kelmo::ZefUtil::UI
