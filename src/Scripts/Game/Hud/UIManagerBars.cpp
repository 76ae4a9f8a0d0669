#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Game/Hud/UIManager.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

// How far from their places the bars are put away, and how far they slide.
constexpr float STOWED = 500;
constexpr float TRAVEL = 300;
constexpr float SLIDE_TIME = 0.3f;

void Spread(SceneObject& head, SceneObject& bottom, float distance) {
    head.SetAnchoredPosition({0, distance});
    bottom.SetAnchoredPosition({0, -distance});
}

/// Stops the pair's slide before, which would otherwise go on moving the bars.
Tween& Slide(TweenTracker& slide, const Ref<SceneObject>& head, const Ref<SceneObject>& bottom, float from, float to) {
    slide.Cancel();
    return ZefTween::Value(from, to, SLIDE_TIME)
        .SetEase(EaseType::InOutQuart)
        .SetTracker(slide)
        .SubscribeUpdate({head, [head, bottom](Vec4 value) { Spread(*head, *bottom, value.x); }});
}

} // namespace

void UIManager::HideUI() {
    barsSlide.Cancel();
    Spread(*headUI, *bottomUI, STOWED);
}

void UIManager::HideClearUI() {
    clearBarsSlide.Cancel();
    Spread(*clearHeadUI, *clearBottomUI, STOWED);
}

Tween& UIManager::PlayShowUI() {
    return Slide(barsSlide, headUI, bottomUI, TRAVEL, 0);
}

Tween& UIManager::PlayHideUI() {
    return Slide(barsSlide, headUI, bottomUI, 0, TRAVEL);
}

Tween& UIManager::PlayShowClearUI(Action<> onClick, bool isPerfect) {
    const ResourceManager& resources = ResourceManager::Instance();
    clearTitle->sprite = isPerfect ? resources.PerfectSprite : resources.ClearSprite;
    clearTitle->SetNativeSize();
    // The button's own reaction to a click is among its handlers, and has to stay.
    displayButton->onClick.Remove(bannerAction);
    bannerAction = std::move(onClick);
    displayButton->onClick.Add(bannerAction);
    return Slide(clearBarsSlide, clearHeadUI, clearBottomUI, TRAVEL, 0);
}

} // namespace Kelmo
