/*
 * Keeps one stored colour in step with three sliders. Changes pass through the sliders into the
 * colour, whose subscription has ShowColor refresh the preview and the code.
 */
#include "Scripts/MapEditor/ColorPickerController.h"

#include <fmt/format.h>

namespace Kelmo {

void ColorPickerController::Awake() {
    color.Subscribe({this, &ColorPickerController::ShowColor});
    // Follows the subscription, so that the starting white is shown as well, as #FFFFFF.
    SetPreviewColor(Colors::WHITE);
}

void ColorPickerController::SetPreviewColor(Kelmo::Color newColor) {
    redSlider->SetValue(newColor.r);
    greenSlider->SetValue(newColor.g);
    blueSlider->SetValue(newColor.b);
    OnChangedSlider();
}

void ColorPickerController::OnChangedSlider() {
    color.SetAsObject({redSlider->Value(), greenSlider->Value(), blueSlider->Value(), 1});
}

void ColorPickerController::ShowColor() const {
    colorPreivew->color = Color();
    const Color32 bytes = Color32::From(Color());
    codeText->SetText(fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b));
}

} // namespace Kelmo
