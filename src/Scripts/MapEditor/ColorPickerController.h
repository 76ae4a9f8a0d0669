#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Runtime/DB/Container/ObjectContainer.h"

namespace Kelmo {

/// Mixes an opaque colour from three sliders. It starts white.
class ColorPickerController : public Component {
public:
    Kelmo::Color Color() const { return color.AsObject(); }

    void SetPreviewColor(Kelmo::Color newColor);
    void OnChangedSlider();

    Ref<Image> colorPreivew;
    /// The colour as a picture file spells it, so that it can be mixed again.
    Ref<Text> codeText;
    Ref<Slider> redSlider;
    Ref<Slider> greenSlider;
    Ref<Slider> blueSlider;

protected:
    void Awake() override;

private:
    void ShowColor() const;

    ObjectContainer<Kelmo::Color> color;
};

} // namespace Kelmo
