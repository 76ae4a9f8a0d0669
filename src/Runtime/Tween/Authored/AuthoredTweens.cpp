/*
 * Each function packs its arguments into the start and end vectors of a tween made by the site,
 * then sets what does not fit there, such as a string, a repeat or a late callback.
 */
#include "Runtime/Tween/Authored/AuthoredTweens.h"

#include "Runtime/Tween/ZefTween.h"

namespace Kelmo::Authored {

Tween& Active(Ref<SceneObject> object, bool isShownMeanwhile, bool isShownAfter, float time, TweenSite site) {
    return site.Make(TweenType::Active, std::move(object), {}, {isShownMeanwhile, isShownAfter, 0, 0}, time);
}

Tween& Shake(Ref<SceneObject> object, Vec2 reach, float time, TweenSite site) {
    return site.Make(TweenType::Shake, std::move(object), {}, {reach, 0, 0}, time);
}

Tween& TypeWriting(Ref<SceneObject> object, std::string text, float timePerCharacter, TweenSite site) {
    // The time covers one character, so the tween has to repeat to get through the text.
    Tween& tween = site.Make(TweenType::TypeWriting, std::move(object), {}, {}, timePerCharacter);
    tween.stringData = std::move(text);
    return tween.SetRepeatForever();
}

Tween& MoveLocalByBezier(Ref<SceneObject> object, const std::vector<Vec2>& points, float time, TweenSite site) {
    Tween& tween = ZefTween::MoveWorldByBezier(std::move(object), points, time, std::move(site));
    // The path is encoded as for a world path; the type alone makes the points local.
    tween.SetType(TweenType::Bezier);
    return tween;
}

Tween& Follow(Ref<SceneObject> object, Vec2 from, Ref<SceneObject> followed, float time, TweenSite site) {
    Tween& tween = site.Make(TweenType::Follow, std::move(object), {from, 0, 0}, {from, 0, 0}, time);
    // The leader is handed over when this callback runs, not when the tween is made.
    tween.LateSetValueFunc = {followed, [](SceneObject& leader, Tween& self) { self.Data = Ref<SceneObject>(leader); }};
    return tween;
}

} // namespace Kelmo::Authored
