#pragma once

#include "Runtime/Tween/Factories/TweenSite.h"

namespace Kelmo {

/// Builds nested groups in the order they run, for trees that loops and conditions shape:
///
///     MultiTween multi;
///     multi.StartSequance();
///     for (const auto& star : stars) {
///         ZefTween::Scale(star, {1, 1}, 0.2f).AddTo(multi);
///     }
///     multi.EndSequance();
///     multi.Play();
class MultiTween {
public:
    /// Each opens a group inside the current one, and gives it.
    Tween& StartSequance(TweenSite site = {});
    Tween& StartSpwan(SpawnType spawnType = SpawnType::WaitAll, TweenSite site = {});
    void EndSequance();
    void EndSpawn();
    /// A sequence of whatever `addChildren` adds.
    void Sequance(const std::function<void()>& addChildren, TweenSite site = {});

    /// The innermost open group.
    Tween& Current() const;
    void AddChild(Tween& tween) const { Current().AddChild(tween); }

    /// The outermost group, not playing. Every group must be closed; the builder is then free for another tree.
    Tween& Make();
    Tween& Play() { return Make().Play(); }

private:
    Tween& Open(Tween& group);
    void Close(TweenType type);

    Ref<Tween> mother;
    std::vector<Ref<Tween>> groupTween;
};

} // namespace Kelmo
