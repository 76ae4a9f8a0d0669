#pragma once

#include "Engine/UI/TrackControl.h"

namespace Kelmo {

/// Picks a number from a range. With a fill alone, and not interactable, it is a progress bar.
class Slider : public TrackControl {
public:
    float Value() const { return value; }
    /// Keeps the value in the range, and raises `onValueChanged` when that is a change.
    void SetValue(float newValue);

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Anchored from the start of its parent up to the value, and hidden at the least value. Optional.
    Ref<SceneObject> fill;
    Callbacks<float> onValueChanged;

protected:
    void OnEnable() override;
    void DragTo(float fraction) override { SetValue(std::lerp(minValue, maxValue, fraction)); }

private:
    void Store(float newValue);

    float value = 0;
};

} // namespace Kelmo
