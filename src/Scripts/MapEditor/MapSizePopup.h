#pragma once

#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Runtime/DB/Variable/Scalars.h"
#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

/// Asks for the side of a new square picture or cut. The editor beneath reads the answer when it is uncovered.
class MapSizePopup : public Screen {
public:
    static constexpr int SMALLEST_SIZE = 4;
    static constexpr int LARGEST_SIZE = 36;

    /// In cells; 0 when the question was cancelled.
    int MapSize() const { return mapSize.AsInt(); }

    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;
    void OnChangeMapSize(float sliderValue) { mapSize.SetAsInt(static_cast<int>(sliderValue)); }
    void OnClickedConfirmButton();
    void OnClickedCancelButton();

    Ref<Text> mapSizeText;
    Ref<Slider> slider;

protected:
    void Awake() override;

private:
    IntVariable mapSize;
};

} // namespace Kelmo
