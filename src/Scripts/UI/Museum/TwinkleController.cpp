/*
 * Plays one pooled spark, either twinkling in place or moving along a line. Both ways end in
 * RemoveAfter, which ties the tween to the tracker that OnDestroy cancels and hands the spark back
 * to the manager's pool on completion.
 */
#include "Scripts/UI/Museum/TwinkleController.h"

#include "Engine/Core/Random.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/UI/Museum/TwinkleManager.h"

namespace Kelmo {
namespace {

constexpr float MIN_PEAK_SCALE = 1.5f;
constexpr float MAX_PEAK_SCALE = 2.5f;
constexpr float DRIFT = 10;

} // namespace

Tween& TwinkleController::PlayTwinkleTween(float time) {
    // One tween for all three motions, because a hundred twinkles may be alight at once.
    const auto show = [this, start = Object().LocalPosition(),
                       peak = Random::Range(MIN_PEAK_SCALE, MAX_PEAK_SCALE)](Vec4 progress) {
        // A triangle over the run: progress 0 gives 0, 0.25 gives 0.5, 0.5 gives 1 and 1 gives 0
        // again.
        const float glow = 1 - std::abs(2 * progress.x - 1);
        image->color = Colors::WHITE.WithAlpha(glow);
        Object().SetLocalScale(Vec2{std::lerp(peak / 2, peak, glow)});
        Object().SetLocalPosition(start + Vec2{0, DRIFT * progress.x});
    };
    // Zero progress makes it transparent at once, so no look from an earlier use shows before the
    // first update.
    show({});
    return RemoveAfter(ZefTween::Value(0, 1, time).SubscribeUpdate({this, show}));
}

void TwinkleController::MoveAndRemove(Vec2 from, Vec2 to, float time) {
    RemoveAfter(ZefTween::MoveLocal(Object(), from, to, time));
}

Tween& TwinkleController::RemoveAfter(Tween& tween) {
    return tween.SubscribeComplete({this, [this] { TwinkleManager::Instance().Puller.PullingObject(this); }})
        .SetTracker(tweenTracker);
}

} // namespace Kelmo
