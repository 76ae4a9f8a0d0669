#pragma once

#include "Runtime/Tween/Factories/TweenSite.h"

/// The kinds of tween that only a scene's groups use; see `TweenPool::AddGroup`.
namespace Kelmo::Authored {

/// Shows or hides the object while the tween runs, and again at its end.
Tween& Active(Ref<SceneObject> object, bool isShownMeanwhile, bool isShownAfter, float time, TweenSite site = {});
/// Jolts the object by up to `reach` each way, and puts it back.
Tween& Shake(Ref<SceneObject> object, Vec2 reach, float time, TweenSite site = {});
/// Types into the object's `Text`.
Tween& TypeWriting(Ref<SceneObject> object, std::string text, float timePerCharacter, TweenSite site = {});
/// Along a path in the parent's space.
Tween& MoveLocalByBezier(Ref<SceneObject> object, const std::vector<Vec2>& points, float time, TweenSite site = {});
/// From a place in the world to wherever another object is by then.
Tween& Follow(Ref<SceneObject> object, Vec2 from, Ref<SceneObject> followed, float time, TweenSite site = {});

} // namespace Kelmo::Authored
