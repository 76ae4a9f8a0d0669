/*
 * Shows a framed picture fitted to its easel, with a slider that zooms from there.
 */
#include "Scripts/UI/Pictures/ViewerPopup.h"

#include "Engine/Core/Required.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo {

void ViewerPopup::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& parameter) {
    UIFlow::Instance().SetBackKeyAction({this, &ViewerPopup::Close});
    frame->SetImage(Required(std::any_cast<std::shared_ptr<MapValue>>(parameter)));
    // The smaller ratio keeps the whole frame inside: an easel of 800 by 600 and a frame of 400 by
    // 200 give 2 and 3, so 2 is used.
    const Vec2 fit = easel->Size() / frame->SizeIncludeFrame();
    easel->SetLocalScale(Vec2{std::min(fit.x, fit.y)});
    slider->SetValue(1);
}

} // namespace Kelmo
