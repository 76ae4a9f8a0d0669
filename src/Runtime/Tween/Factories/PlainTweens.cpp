// The tweens that write to no object: timers, values and groups.

#include "Engine/Scene/Time.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo::ZefTween {

Tween& Delay(float time, TweenSite site) {
    return site.Make(TweenType::Delay, {}, {}, {}, time);
}

// Counts from the frame in which it is made, and ends by setting the rate to 1 once enough frames
// have passed. The timer is only an upper bound: 30 frames at a target of 60 end after 1.5 seconds
// at the latest.
Tween& DelayFrame(int frames, TweenSite site) {
    const Time& now = Time::Current();
    // A frame rate of 0 or below is taken as 1, so the division holds.
    const float atTheLatest = static_cast<float>(frames) / static_cast<float>(std::max(now.targetFrameRate, 1)) + 1;
    Tween& tween = Delay(atTheLatest, std::move(site));
    return tween.SubscribeUpdate({&tween, [frames, madeAt = now.frameCount](Tween& self) {
                                      if (Time::Current().frameCount - madeAt >= frames) {
                                          self.Rate = 1;
                                      }
                                  }});
}

Tween& DelayOneFrame(TweenSite site) {
    return DelayFrame(1, std::move(site));
}

Tween& Interval(float intervalTime, int count, TweenSite site) {
    // The tween has no effect of its own; callers subscribe to its repeats.
    return site.Make(TweenType::None, {}, {}, {}, intervalTime).SetRepeat(count);
}

Tween& WaitInput(TweenSite site) {
    // Finite, and in unscaled time, because a tween whose rate stays at 0 starts anew in every frame.
    constexpr float AGES = 1e9f;
    Tween& tween = site.Make(TweenType::WaitInput, {}, {}, {}, AGES);
    tween.timeType = TimeType::Unscaled;
    return tween;
}

Tween& Value(float from, float to, float time, TweenSite site) {
    // Only x carries the number, so a callback reads it from there.
    return Value(Vec4{from, 0, 0, 0}, Vec4{to, 0, 0, 0}, time, std::move(site));
}

Tween& Value(Vec4 from, Vec4 to, float time, TweenSite site) {
    return site.Make(TweenType::Value, {}, from, to, time);
}

Tween& Sequance(TweenSite site) {
    // Made paused and with no time of its own, so that it can be filled before it plays.
    return site.Make(TweenType::Sequance, {}, {}, {}, 0).Pause();
}

Tween& Spawn(SpawnType spawnType, TweenSite site) {
    Tween& group = site.Make(TweenType::Spawn, {}, {}, {}, 0).Pause();
    group.spawnType = spawnType;
    return group;
}

} // namespace Kelmo::ZefTween
