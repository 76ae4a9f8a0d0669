/*
 * Turns a start and an end value into an origin and a difference, so a move from 50 to 80 is
 * stored as 50 and 30.
 */
#include "Runtime/Tween/Factories/TweenSite.h"

#include "Runtime/Tween/ZefTween.h"

namespace Kelmo {

Tween& TweenSite::Make(TweenType type, Ref<SceneObject> target, Vec4 from, Vec4 to, float time) const {
    Tween& tween = ZefTween::CreateModel(pool);
    tween.SetType(type);
    tween.originValue = from;
    tween.diffValue = to - from;
    tween.Time = time;
    return tween.SetTargetObject(std::move(target)).SetCaller(caller);
}

} // namespace Kelmo
