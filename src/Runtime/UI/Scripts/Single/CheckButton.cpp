/*
 * Lets a click change only IsSelect; the display hangs on a subscription, so changes made from
 * code show in the same way.
 */
#include "Runtime/UI/Scripts/Single/CheckButton.h"

namespace Kelmo {

void ICheckButton::Awake() {
    IsSelect.Subscribe({this, [this] { Show(IsSelect.AsBool()); }}, true);
    targetButton->onClick.Add({this, &ICheckButton::OnClicked});
}

void ICheckButton::OnClicked() {
    // With the flag set, a click on a selected button changes nothing.
    if (!IgnoreUnselectTouch || !IsSelect.AsBool()) {
        IsSelect.SetAsBool(!IsSelect.AsBool());
    }
}

void CheckButtonWithChangeActive::Show(bool isSelected) {
    for (const auto& object : enableAtOnObjects) {
        object->SetActive(isSelected);
    }
    for (const auto& object : disableAtOnObjects) {
        object->SetActive(!isSelected);
    }
}

} // namespace Kelmo
