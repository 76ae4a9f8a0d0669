#pragma once

#include "Engine/UI/Slider.h"
#include "Runtime/UIFlow/Screen.h"
#include "Scripts/UI/Museum/ArtworkController.h"

namespace Kelmo {

/// Shows a picture large, in the frame of its best grade. Its parameter is a `std::shared_ptr<MapValue>`.
class ViewerPopup : public Screen {
public:
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;

    void SetFrameSize() const { frame->Object().SetLocalScale(Vec2{slider->Value()}); }
    void Close() { UIFlow::Instance().Back(CloseMode::Disable); }

    Ref<ArtworkController> frame;
    /// The frame's parent, scaled so that a picture of any size fills its rectangle at zoom 1.
    Ref<SceneObject> easel;
    Ref<Slider> slider;
};

} // namespace Kelmo
