#pragma once

#include "Runtime/Tween/Tween.h"
#include "Runtime/UIFlow/IUIFlowObject.h"

/// The stock ways for a screen to come and go. `firstPosition` is its place off stage; on stage it is at 0. Return a
/// closing one's result from `OnClosedUI`.
namespace Kelmo::UIFlowAnimations {

Tween& OpenSwipeHorizontal(Ref<SceneObject> layer, float firstPosition, float animationTime);
Tween& OpenSwipeVertical(Ref<SceneObject> layer, float firstPosition, float animationTime);
Tween& OpenScaleDown(Ref<SceneObject> layer, float startScale, float animationTime);

OnCloseUIResult CloseSwipeHorizontal(Ref<SceneObject> layer, Action<> finishCallback, float firstPosition,
                                     float animationTime);
OnCloseUIResult CloseSwipeVertical(Ref<SceneObject> layer, Action<> finishCallback, float firstPosition,
                                   float animationTime);

} // namespace Kelmo::UIFlowAnimations
