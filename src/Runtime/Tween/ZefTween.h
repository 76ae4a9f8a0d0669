#pragma once

#include "Runtime/Tween/MultiTween.h"

#include <span>

namespace Kelmo {

class FloatVariable;
class Graphic;
class SpriteRenderer;

/// Makes the game's animations and timers. A tween is playing when it is returned and first moves in the next frame,
/// so whatever is chained on it is in place by then. A group waits for `Play`.
///
///     ZefTween::Sequance()
///         .AddChild(ZefTween::Scale(card, {1.1f, 1.1f}, 0.3f).SetEase(EaseType::OutQuad))
///         .AddChild(ZefTween::Spawn()
///                       .AddChild(ZefTween::MoveLocalY(card, 200, 0.5f))
///                       .AddChild(ZefTween::Alpha(face, 1, 0, 0.5f)))
///         .SubscribeComplete({this, &Table::OnCardGone})
///         .SetTracker(tracker)
///         .Play();
///
/// Without a `from`, a tween starts from the value at the moment it is made, not at the moment it starts. Cancel an
/// object's tweens before destroying it. Times are seconds of game time and speeds are units a second.
namespace ZefTween {

using Target = Ref<SceneObject>;

// Timers.
Tween& Delay(float time, TweenSite site = {});
Tween& DelayFrame(int frames, TweenSite site = {});
Tween& DelayOneFrame(TweenSite site = {});
/// Repeats after each of `count` periods, and completes after one more.
Tween& Interval(float intervalTime, int count, TweenSite site = {});
/// Lasts until it is skipped, or until its `Data` is set to `NEXT`.
Tween& WaitInput(TweenSite site = {});
inline constexpr const char* NEXT = "Next";

// Values, which reach the caller through `SubscribeUpdate`.
Tween& Value(float from, float to, float time, TweenSite site = {});
Tween& Value(Vec4 from, Vec4 to, float time, TweenSite site = {});

// Moves in the parent's space.
Tween& MoveLocal(Target object, Vec2 to, float time, TweenSite site = {});
Tween& MoveLocal(Target object, Vec2 from, Vec2 to, float time, TweenSite site = {});
Tween& MoveLocalWithSpeed(Target object, Vec2 to, float speed, TweenSite site = {});
Tween& MoveLocalWithSpeed(Target object, Vec2 from, Vec2 to, float speed, TweenSite site = {});
Tween& MoveLocalWithSpeedAndMaxTime(Target object, Vec2 to, float speed, float maxTime, TweenSite site = {});
Tween& MoveLocalWithSpeedAndMaxTime(Target object, Vec2 from, Vec2 to, float speed, float maxTime, TweenSite site = {});

// Moves along one axis. They hold the other where it was when they were made.
Tween& MoveLocalX(Target object, float to, float time, TweenSite site = {});
Tween& MoveLocalX(Target object, float from, float to, float time, TweenSite site = {});
Tween& MoveLocalXWithSpeed(Target object, float to, float speed, TweenSite site = {});
Tween& MoveLocalXWithSpeed(Target object, float from, float to, float speed, TweenSite site = {});
Tween& MoveLocalY(Target object, float to, float time, TweenSite site = {});
Tween& MoveLocalY(Target object, float from, float to, float time, TweenSite site = {});
/// From wherever the object is when the tween starts.
Tween& MoveLocalXWithSpeedFromLast(Target object, float to, float speed, TweenSite site = {});

// Moves in the world.
Tween& MoveWorld(Target object, Vec2 from, Vec2 to, float time, TweenSite site = {});
Tween& MoveWorldWithSpeed(Target object, Vec2 to, float speed, TweenSite site = {});
Tween& MoveWorldWithSpeed(Target object, Vec2 from, Vec2 to, float speed, TweenSite site = {});
Tween& MoveWorldWithSpeedAndMaxTime(Target object, Vec2 to, float speed, float maxTime, TweenSite site = {});
Tween& MoveWorldWithSpeedAndMaxTime(Target object, Vec2 from, Vec2 to, float speed, float maxTime, TweenSite site = {});
/// The points are a start, then two controls and an end for each segment.
Tween& MoveWorldByBezier(Target object, const std::vector<Vec2>& points, float time, TweenSite site = {});
Tween& MoveWorldByBezierWithSpeed(Target object, const std::vector<Vec2>& points, float speed, TweenSite site = {});

// Scale, size (beyond the anchors' span) and world rotation (degrees, counter-clockwise).
Tween& Scale(Target object, Vec2 to, float time, TweenSite site = {});
Tween& Scale(Target object, Vec2 from, Vec2 to, float time, TweenSite site = {});
Tween& Size(Target object, Vec2 to, float time, TweenSite site = {});
Tween& Size(Target object, Vec2 from, Vec2 to, float time, TweenSite site = {});
Tween& Rotate(Target object, float to, float time, TweenSite site = {});
Tween& RotateZ(Target object, float from, float to, float time, TweenSite site = {});

// Colour.
Tween& Alpha(Ref<Graphic> graphic, float to, float time, TweenSite site = {});
Tween& Alpha(Ref<Graphic> graphic, float from, float to, float time, TweenSite site = {});
Tween& Alpha(Ref<SpriteRenderer> renderer, float to, float time, TweenSite site = {});
Tween& Alpha(Ref<SpriteRenderer> renderer, float from, float to, float time, TweenSite site = {});
/// Once through the hues, from yellow to yellow.
Tween& Rainbow(Ref<Graphic> graphic, float time, float alpha, TweenSite site = {});
/// The alpha is read at every update.
Tween& Rainbow(Ref<Graphic> graphic, float time, std::shared_ptr<const FloatVariable> alpha, TweenSite site = {});

// Groups: one child after another, or all together.
Tween& Sequance(TweenSite site = {});
Tween& Spawn(SpawnType spawnType = SpawnType::WaitAll, TweenSite site = {});
inline MultiTween Multi() {
    return {};
}

/// The pool that was set, while it lives; otherwise one that is made on first use and outlasts every scene.
TweenPool& DefaultPool();
void SetDefaultPool(Ref<TweenPool> pool);
bool IsCurrentDefaultPool(const Ref<TweenPool>& pool);
/// A blank, playing tween of that pool, or of the default one.
Tween& CreateModel(const Ref<TweenPool>& pool = {});
/// Cancels the playing tweens whose target is that object, in that pool or in the default one.
void Cancel(const Target& object, const Ref<TweenPool>& pool = {});

/// Runs the action on the main thread, after the next pass of the lasting pool. Other threads may call it once the
/// main thread has used the default pool, and until the application quits.
void RunOnMainThread(Action<> action);
/// Runs a routine on the default pool's object.
RoutineId StartRoutine(Routine routine);

/// A path as a tween stores it: x, y and 0 for each point, in whole thousandths.
std::vector<int> BezierToChildData(std::span<const Vec2> points);
/// Throws on an incomplete point.
std::vector<Vec2> ChildDataToBezier(const std::vector<int>& data);

} // namespace ZefTween

/// Makes a pool the default one while it lasts.
class DefaultPoolScope {
public:
    explicit DefaultPoolScope(TweenPool& pool);
    DefaultPoolScope(const DefaultPoolScope&) = delete;
    DefaultPoolScope& operator=(const DefaultPoolScope&) = delete;
    ~DefaultPoolScope() { ZefTween::SetDefaultPool(previous); }

private:
    Ref<TweenPool> previous;
};

} // namespace Kelmo
