#pragma once

#include "Engine/UI/Image.h"
#include "Runtime/Tween/Tween.h"
#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

class StageController;

/// The base of the popups that stand on a carpet beneath the museum's focused picture.
class StageViewController : public Screen {
public:
    /// Covers the screen, and so keeps taps from the museum.
    Ref<Image> dimmed;
    /// Within `popupLayer`, and centred on it.
    Ref<SceneObject> capetLayer;
    /// Its parent's origin is on the screen's bottom edge.
    Ref<SceneObject> popupLayer;
    Ref<SceneObject> canvas;

protected:
    static constexpr float SLIDE_TIME = 0.5f;
    /// How the flight of a reward to the goods bar bends.
    static constexpr Vec2 FLIGHT_CURVE{-300, 0};

    static StageController& Museum();
    /// How long one popup takes to give way to the next.
    static float TransitionTime();
    static bool IsLongTransition();
    /// These replace the popup.
    static void OpenMuseum();
    static void OpenGradePopup(int mapNo);
    /// For a close toward a screen that has nothing to do with the picture: unzooms the museum and hides it.
    static void LeaveMuseum();

    float width() const { return canvas->Size().x; }
    void SetActive(bool isActive) const { popupLayer->SetActive(isActive); }
    /// Puts the popup in its place, undimmed, its carpet reaching up to the focused floor.
    void setPopupSize(const StageController& stage) const;

    Tween& playOpenUpTween();
    /// Hides the popup when it is out of sight.
    Tween& playCloseDownTween(float time);
    Tween& playDimmedColorTween(float time, float alpha);
    /// From one picture popup to the next: this one comes from the right, or leaves to the left.
    Tween& SwipeIn() const;
    OnCloseUIResult SwipeOut(Action<> finishCallback) const;
};

} // namespace Kelmo
