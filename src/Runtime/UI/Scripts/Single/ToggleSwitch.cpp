/*
 * Stores the switch's state and repaints from it; only `SetValue` raises the callback, doing so
 * before `Show` reads the stored value.
 */
#include "Runtime/UI/Scripts/Single/ToggleSwitch.h"

namespace Kelmo {

void ToggleSwitch::SetValue(bool newValue) {
    value = newValue;
    OnChagnedValue(newValue);
    Show();
}

void ToggleSwitch::SetValueWithoutNotify(bool newValue) {
    value = newValue;
    Show();
}

void ToggleSwitch::Show() const {
    button->image->color = value ? backgroundColorOn : backgroundColorOff;
    onHead->SetActive(value);
    offHead->SetActive(!value);
}

} // namespace Kelmo
