/*
 * Builds the slide and scale tweens with which screens appear and leave. The opening functions
 * return their tween for further chaining. The closing ones pass the finish callback to the
 * tween's completion and return the answer that lets the next screen show while this one is still
 * moving.
 */
#include "Runtime/UIFlow/UIFlowAnimations.h"

#include "Runtime/Tween/ZefTween.h"

namespace Kelmo::UIFlowAnimations {
namespace {

Tween& Swipe(const Ref<SceneObject>& layer, Vec2 from, Vec2 to, float time) {
    // Puts the layer at its start right away, whatever the tween's first step does.
    layer->SetLocalPosition(from);
    return ZefTween::MoveLocal(layer, from, to, time);
}

OnCloseUIResult SwipeOut(const Ref<SceneObject>& layer, Action<> finishCallback, Vec2 to, float time) {
    Swipe(layer, {0, 0}, to, time).SetEase(EaseType::InOutQuart).SubscribeComplete(std::move(finishCallback));
    return OnCloseUIResult::WaitForFinishCallbackAndFastDisplayNext;
}

} // namespace

Tween& OpenSwipeHorizontal(Ref<SceneObject> layer, float firstPosition, float animationTime) {
    return Swipe(layer, {firstPosition, 0}, {0, 0}, animationTime).SetEase(EaseType::InOutQuart);
}

Tween& OpenSwipeVertical(Ref<SceneObject> layer, float firstPosition, float animationTime) {
    // Sets no ease, unlike the horizontal one; a caller can chain its own.
    return Swipe(layer, {0, firstPosition}, {0, 0}, animationTime);
}

Tween& OpenScaleDown(Ref<SceneObject> layer, float startScale, float animationTime) {
    layer->SetLocalScale(Vec2(startScale));
    return ZefTween::Scale(layer, {1, 1}, animationTime);
}

OnCloseUIResult CloseSwipeHorizontal(Ref<SceneObject> layer, Action<> finishCallback, float firstPosition,
                                     float animationTime) {
    // Here `firstPosition` is the end: 800 slides the layer from x 0 to 800.
    return SwipeOut(layer, std::move(finishCallback), {firstPosition, 0}, animationTime);
}

OnCloseUIResult CloseSwipeVertical(Ref<SceneObject> layer, Action<> finishCallback, float firstPosition,
                                   float animationTime) {
    return SwipeOut(layer, std::move(finishCallback), {0, firstPosition}, animationTime);
}

} // namespace Kelmo::UIFlowAnimations
