#include "Engine/UI/Slider.h"

#include <cmath>

namespace Kelmo {

void Slider::SetValue(float newValue) {
    const float previous = value;
    Store(newValue);
    if (value != previous) {
        onValueChanged(value);
    }
}

void Slider::OnEnable() {
    TrackControl::OnEnable();
    Store(value);
}

void Slider::Store(float newValue) {
    // These two, unlike a clamp, make the least value of one that is not a number.
    value = std::fmin(std::fmax(wholeNumbers ? std::round(newValue) : newValue, minValue), maxValue);
    const float fraction = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (fill) {
        Span(*fill, 0, fraction);
        fill->SetActive(fraction > 0);
    }
    if (handle) {
        Span(*handle, fraction, fraction);
    }
}

} // namespace Kelmo
