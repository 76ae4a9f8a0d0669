/*
 * Gives the picture popups their common layout, slides and ways out. setPopupSize has to come
 * before playOpenUpTween, which reads the carpet's height to find where the slide starts and ends.
 * The vertical slides move only the popup layer, while the horizontal ones work on the whole
 * screen object.
 */
#include "Scripts/UI/Pictures/StageViewController.h"

#include "Runtime/Tween/ZefTween.h"
#include "Runtime/UIFlow/UIFlowAnimations.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/UI/Pictures/GradePopup.h"

namespace Kelmo {
namespace {

/// How far below the screen the popup rests when it is down.
constexpr float CLEARANCE = 100;

} // namespace

StageController& StageViewController::Museum() {
    return UIFlow::Instance().GetUI<StageController>();
}

float StageViewController::TransitionTime() {
    return GameService::Constant().PopupTrasitionTime.AsFloat();
}

bool StageViewController::IsLongTransition() {
    return GameService::Constant().IsLongTransition.AsBool();
}

void StageViewController::OpenMuseum() {
    UIFlow::Instance().Replace<StageController>(OpenMode::Change, CloseMode::Disable);
}

void StageViewController::OpenGradePopup(int mapNo) {
    UIFlow::Instance().Replace<GradePopup>(OpenMode::Change, CloseMode::Disable, mapNo);
}

void StageViewController::LeaveMuseum() {
    // A time of 0 undoes the zoom at once, since the museum is deactivated on the next line.
    Museum().PlayResetFocusTween(0);
    Museum().Object().SetActive(false);
}

void StageViewController::setPopupSize(const StageController& stage) const {
    // Measured from the top of the screen. With a zoom of 2, a row at 500, a scroll of 100 and an
    // offset of 50, the floor is at 2 * 350 = 700; a canvas 1000 high then leaves a carpet of 300,
    // centred 150 above the bottom edge.
    const float floorOnScreen = stage.FocusScale * (stage.GetFocusedRowHeightOrigin() - stage.CurrentScrollOffset -
                                                    StageController::FOCUS_POPUP_OFFSET);
    const float height = canvas->Size().y - floorOnScreen;
    dimmed->color = Colors::CLEAR;
    Object().SetLocalPosition({0, 0});
    capetLayer->SetHeight(height);
    popupLayer->SetLocalPosition({0, height / 2});
}

Tween& StageViewController::playOpenUpTween() {
    // Half the height puts the carpet's lower edge on the bottom of the screen. A carpet of 300
    // rises from -250, where its top is 100 below the screen, to 150.
    const float up = capetLayer->Size().y / 2;
    SetActive(true);
    popupLayer->SetLocalPosition({0, -up - CLEARANCE});
    return ZefTween::MoveLocalY(popupLayer, up, SLIDE_TIME).SetEase(EaseType::OutQuad);
}

Tween& StageViewController::playCloseDownTween(float time) {
    // Taken from the present position: a carpet of 300 resting at 150 goes down to -250, the place
    // where the opening slide began.
    const float down = popupLayer->LocalPosition().y - capetLayer->Size().y - CLEARANCE;
    return ZefTween::MoveLocalY(popupLayer, down, time)
        .SetEase(EaseType::InQuad)
        .SubscribeComplete({this, [this] { Object().SetActive(false); }});
}

Tween& StageViewController::playDimmedColorTween(float time, float alpha) {
    // Without a duration the alpha is set at once, and an empty delay is returned so that the
    // caller still has a tween to subscribe to.
    if (time == 0) {
        dimmed->SetAlpha(alpha);
        return ZefTween::Delay(0);
    }
    return ZefTween::Alpha(dimmed, alpha, time);
}

Tween& StageViewController::SwipeIn() const {
    return UIFlowAnimations::OpenSwipeHorizontal(Object(), width(), TransitionTime());
}

OnCloseUIResult StageViewController::SwipeOut(Action<> finishCallback) const {
    return UIFlowAnimations::CloseSwipeHorizontal(Object(), std::move(finishCallback), -width(), TransitionTime());
}

} // namespace Kelmo
