/*
 * Counts the requests for a dim and shows the image while the count is above zero. A transition
 * takes one request at its start and gives it back on completion, so the requests of other callers
 * stay counted. The alpha tweens and the full transition share one tracker, from which Enable
 * learns whether the colour is in use. The shared instance sits in a global slot, filled by a
 * component that claims it or by a search.
 */
#include "Runtime/UI/Scripts/Group/DimmedManager.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Time.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo::ZefUtil::UI {
namespace {

struct Slot {
    Ref<DimmedManager> instance;
};

} // namespace

Ref<DimmedManager> DimmedManager::Instance() {
    Ref<DimmedManager>& instance = Global<Slot>().instance;
    // The scene is searched only while the slot is empty, and what is found is kept for the next
    // call.
    if (!instance) {
        const SceneObject* holder =
            SceneManager::FindObject([](const SceneObject& object) { return object.GetComponent<DimmedManager>(); });
        instance = holder ? holder->GetComponent<DimmedManager>() : nullptr;
    }
    return instance;
}

void DimmedManager::SetInstance(Ref<DimmedManager> instance) {
    Global<Slot>().instance = std::move(instance);
}

void DimmedManager::Enable(Color color, std::string_view text) {
    if (tweenTracker.IsComplete()) {
        image->color = color;
    }
    SetMessage(text);
    SetDimmedCount(count + 1);
}

void DimmedManager::SetDimmedCount(int value) {
    // A surplus Disable at 0 would give -1; held at 0, the next Enable still reaches 1 and shows
    // the dim.
    count = std::max(value, 0);
    image->Object().SetActive(IsEnabled());
    lastDimmedFrame = Time::Current().frameCount;
    if (!IsEnabled()) {
        image->color = Colors::CLEAR;
        SetMessage("");
    }
}

Tween& DimmedManager::PlayAlphaTween(Color color, float fromAlpha, float toAlpha, float time) {
    // The tweened alpha arrives in x, while the rest of the colour stays as it was passed in.
    return ZefTween::Value(fromAlpha, toAlpha, time)
        .SubscribeUpdate({this, [this, color](Vec4 value) { image->color = color.WithAlpha(value.x); }})
        .SetTracker(tweenTracker);
}

Tween& DimmedManager::PlayTransitionTween(Action<> transitionAction, float time) {
    return PlayTransitionTween(std::move(transitionAction), Colors::BLACK, time);
}

Tween& DimmedManager::PlayTransitionTween(Action<> transitionAction, Color color, float time) {
    Enable(Colors::CLEAR, "");
    // With a time of 1, the action runs at 0.5, when the alpha has reached 1 and the colour covers
    // the screen.
    return ZefTween::Sequance()
        .AddChild(PlayAlphaTween(color, 0, 1, time / 2).SubscribeComplete(std::move(transitionAction)))
        .AddChild(PlayAlphaTween(color, 1, 0, time / 2))
        .SubscribeComplete({this, &DimmedManager::Disable})
        .SetTracker(tweenTracker)
        .Play();
}

Tween& DimmedManager::PlayHalfTransitionTween(const Action<>& transitionAction, float time) {
    Enable(Colors::BLACK, "");
    transitionAction();
    return PlayAlphaTween(Colors::BLACK, 1, 0, time).SubscribeComplete({this, &DimmedManager::Disable});
}

void DimmedManager::OnDestroy() {
    // Another component may have claimed the slot since, and its claim must survive this one's
    // end.
    if (isSingleton && Global<Slot>().instance.Get() == this) {
        SetInstance(nullptr);
    }
}

void DimmedManager::ClaimInstance() {
    if (isSingleton) {
        SetInstance(this);
    }
}

void DimmedManager::SetMessage(std::string_view text) const {
    if (message && text != KEEP_MESSAGE) {
        message->SetText(text);
    }
}

} // namespace Kelmo::ZefUtil::UI
