#pragma once

#include "Engine/UI/TrackControl.h"

namespace Kelmo {

/// Shows and moves the position of a `ScrollRect`. The value and the size are kept within 0 to 1.
class Scrollbar : public TrackControl {
public:
    /// 0 is the left or the bottom.
    float Value() const { return value; }
    void SetValue(float newValue) { SetValueAndSize(newValue, size); }
    /// The share of the content that is in view: 1 when there is nothing to scroll.
    float Size() const { return size; }
    void SetValueAndSize(float newValue, float newSize);

    /// Raised with the value when it or the size has changed.
    Callbacks<float> onValueChanged;

protected:
    void OnEnable() override;
    void DragTo(float fraction) override;

private:
    float HandleLength() const;
    void PlaceHandle() const;

    float value = 0;
    float size = 1;
};

} // namespace Kelmo
