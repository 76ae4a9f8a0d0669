/*
 * Keeps the chosen side in one observable integer: the slider writes it, the label follows it, and
 * cancelling zeroes it before the popup closes.
 */
#include "Scripts/MapEditor/MapSizePopup.h"

#include <fmt/format.h>

namespace Kelmo {

void MapSizePopup::Awake() {
    mapSize.Subscribe({this, [this] { mapSizeText->SetText(fmt::format("{0} X {0}", MapSize())); }});
}

void MapSizePopup::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& /*parameter*/) {
    UIFlow::Instance().SetBackKeyAction({this, &MapSizePopup::OnClickedCancelButton});
    slider->SetValue(SMALLEST_SIZE);
    // Written directly too, so that a 0 left by an earlier cancel is replaced whatever the slider
    // reports.
    mapSize.SetAsInt(SMALLEST_SIZE);
}

void MapSizePopup::OnClickedConfirmButton() {
    UIFlow::Instance().Back(CloseMode::Disable);
}

void MapSizePopup::OnClickedCancelButton() {
    mapSize.SetAsInt(0);
    UIFlow::Instance().Back(CloseMode::Disable);
}

} // namespace Kelmo
