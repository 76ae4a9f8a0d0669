#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Runtime/Tween/Curves/EaseFuncs.h"
#include "Runtime/Tween/TweenType.h"

#include <source_location>
#include <variant>

namespace Kelmo {

class BezierPath;
class MultiTween;
class TweenPool;
class TweenTracker;

/// One animation, timer or group of them; made by `ZefTween` and advanced by its pool, first in the frame after it was
/// made. A finished tween is reused for another, so never keep one: keep a `TweenTracker`.
class Tween final : public Referable {
public:
    /// `Data`: a component that is written to, a followed object, a position that is shaken around, a path, or the
    /// signal that ends a wait.
    using RunData = std::variant<std::monostate, Ref<Component>, Ref<SceneObject>, Vec2,
                                 std::shared_ptr<const BezierPath>, std::string>;

    explicit Tween(TweenPool& pool) : pool(&pool) {}

    Tween& SetEase(EaseType ease);
    /// Plays `count` more times after the first.
    Tween& SetRepeat(int count);
    Tween& SetRepeatForever() { return SetRepeat(-1); }
    /// Ties the tween to an object, so that `ZefTween::Cancel(object)` reaches it.
    Tween& SetTargetObject(Ref<SceneObject> object);
    Tween& SetTracker(TweenTracker& tracker);
    Tween& SetCaller(std::source_location place);

    /// Once, at the first update.
    Tween& SubscribeStart(Action<> callback, bool clearSubscribe = false);
    /// After every update, with the value. A plain number is in `x`, an alpha in `w`.
    Tween& SubscribeUpdate(Action<Vec4> callback);
    /// Between two cycles, with the number of the next: 1, 2, ...
    Tween& SubscribeRepeat(Action<Tween&, int> callback);
    /// At the end, also when skipped to it; not when cancelled.
    Tween& SubscribeComplete(Action<> callback, bool clearSubscribe = false);
    Tween& ClearSubscribeStart() { return SubscribeStart({}, true); }
    Tween& ClearSubscribeComplete() { return SubscribeComplete({}, true); }

    /// Starts from the beginning; an authored group first puts its objects in their initial states, if asked.
    Tween& Play(bool needApplyInitialInformations = true);
    /// Takes the first step now, so that the start value shows in this frame.
    Tween& InitialUpdate();
    Tween& Pause();
    /// Stops where it is. Like `Skip`, it does nothing unless the tween still has that id and has not finished.
    void Cancel(int id);
    /// Jumps to the end, with all its callbacks.
    void Skip(int id);
    /// Takes the tween, and its children, out of the pool for good.
    void Remove();

    /// The child stops playing by itself, and plays as a part of this group, which is returned.
    Tween& AddChild(Tween& child);
    Tween& AddTo(Tween& group);
    Tween& AddTo(MultiTween& builder);
    /// Also from the groups within this one.
    void RemoveChild(const Tween& child);
    std::vector<Tween*> GetChildList() const;

    TweenType Type() const { return type; }
    void SetType(TweenType newType);
    bool IsGrouped() const { return type == TweenType::Sequance || type == TweenType::Spawn; }
    /// It has finished or was cancelled. A child is not, until its outermost group is.
    bool IsDestroyed() const { return destoryCount > DESTORY_NOT; }
    int PoolIndex() const;
    /// The function, file and line that made the tween.
    std::string CallerInfo() const;
    std::string ToString() const;

    // What the factories and the scenes fill in.
    std::string Name;
    int Id = 0;
    /// Seconds of one cycle; 0 ends at the first update. A group's is for information only.
    float Time = 0;
    int RepeatCount = 0;
    TimeType timeType = TimeType::Scaled;
    SpawnType spawnType = SpawnType::WaitAll;
    Ref<SceneObject> targetObject;
    Vec4 originValue{};
    Vec4 diffValue{};
    /// The text that is typed.
    std::string stringData;
    /// A path's points; see `ZefTween::BezierToChildData`.
    std::vector<int> pathData;
    /// Runs when the tween starts, to fill it in from the scene as it is then.
    Action<Tween&> LateSetValueFunc;

    // The state of a run.
    bool IsPlaying = false;
    /// Progress of the cycle, from 0 to 1.
    float Rate = 0;
    int CurrentRepeatCount = 0;
    Vec4 CurrentValue{};
    /// What the writer keeps for one run; `Play` empties it.
    RunData Data;

private:
    friend class TweenPool;

    // A finished tween rests for two passes before it is reused.
    static constexpr int DESTORY_NOT = 0;
    static constexpr int DESTORY_READY_TO_RECYCLE = 1;
    static constexpr int DESTORY_WAIT_3FRAME = 3;

    struct Child {
        int id;
        /// Where the pool looks for it first.
        int slot;
        /// A spawn has yet to see it stop.
        bool isAwaited = false;
    };

    void Update();
    void UpdateSingle();
    void UpdateForSequance();
    void UpdateForSpawn();

    /// These run callbacks, and give false when one of those has ended the tween.
    bool NotifyStart();
    bool SkipChildren();

    bool StartGroupCycle();
    void ReleaseAwaitedChildren();
    void EndCycle();
    void Complete();
    void DestroyAndClear();
    void Clear();
    Tween& ChildAt(size_t index) const;

    TweenPool* pool;
    TweenType type = TweenType::None;
    int destoryCount = DESTORY_NOT;
    int PlayingIndex = 0;
    int CreatedFrameCount = 0;
    /// It is a child, and so is freed with its group.
    bool IsLockedComplete = false;
    EaseFunc easeFunc = nullptr;
    void (*updateFunc)(Tween&) = nullptr;
    Callbacks<Vec4> OnUpdateCallback;
    Callbacks<> OnStartCallback;
    Callbacks<> OnCompleteCallback;
    Callbacks<Tween&, int> OnRepeatCallback;
    std::vector<Child> childDataList;
    size_t sequanceIndex = 0;
    std::source_location caller;
    [[no_unique_address]] Counted<Tween> counted;
};

} // namespace Kelmo
