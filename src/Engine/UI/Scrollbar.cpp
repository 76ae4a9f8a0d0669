/*
 * Keeps a value and a size within 0 to 1 and places the handle to match. Code and drags both go
 * through SetValueAndSize, which moves the handle before it raises the callback.
 */
#include "Engine/UI/Scrollbar.h"

namespace Kelmo {
namespace {

/// However long the list, the handle stays large enough to take hold of.
constexpr float MIN_HANDLE_LENGTH = 0.06f;

} // namespace

void Scrollbar::SetValueAndSize(float newValue, float newSize) {
    newValue = std::clamp(newValue, 0.0f, 1.0f);
    newSize = std::clamp(newSize, 0.0f, 1.0f);
    if (newValue == value && newSize == size) {
        return;
    }
    value = newValue;
    size = newSize;
    PlaceHandle();
    onValueChanged(value);
}

void Scrollbar::OnEnable() {
    TrackControl::OnEnable();
    PlaceHandle();
}

void Scrollbar::DragTo(float fraction) {
    // Centres the handle on the finger: with a length of 0.2, fraction 0.3 gives (0.3 - 0.1) / 0.8
    // = 0.25. A handle that fills the track would divide by 0.
    if (const float length = HandleLength(); length < 1) {
        SetValue((fraction - length / 2) / (1 - length));
    }
}

float Scrollbar::HandleLength() const {
    return std::max(size, MIN_HANDLE_LENGTH);
}

void Scrollbar::PlaceHandle() const {
    if (handle) {
        const float start = value * (1 - HandleLength());
        Span(*handle, start, start + HandleLength());
    }
}

} // namespace Kelmo
