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

Tween& Slide(const Ref<SceneObject>& head, const Ref<SceneObject>& bottom, float from, float to) {
    return ZefTween::Value(from, to, SLIDE_TIME)
        .SetEase(EaseType::InOutQuart)
        .SubscribeUpdate({head, [head, bottom](Vec4 value) { Spread(*head, *bottom, value.x); }});
}

} // namespace

void UIManager::HideUI() {
    Spread(*headUI, *bottomUI, STOWED);
}

void UIManager::HideClearUI() {
    Spread(*clearHeadUI, *clearBottomUI, STOWED);
}

Tween& UIManager::PlayShowUI() {
    return Slide(headUI, bottomUI, TRAVEL, 0);
}

Tween& UIManager::PlayHideUI() {
    return Slide(headUI, bottomUI, 0, TRAVEL);
}

Tween& UIManager::PlayShowClearUI(Action<> onClick, bool isPerfect) {
    const ResourceManager& resources = ResourceManager::Instance();
    clearTitle->sprite = isPerfect ? resources.PerfectSprite : resources.ClearSprite;
    clearTitle->SetNativeSize();
    // The button's own reaction to a click is among its handlers, and has to stay.
    displayButton->onClick.Remove(bannerAction);
    bannerAction = std::move(onClick);
    displayButton->onClick.Add(bannerAction);
    return Slide(clearHeadUI, clearBottomUI, TRAVEL, 0);
}

} // namespace Kelmo
