/*
 * Runs a tween from its start to its release. Each update of a single tween raises its rate, eases
 * that into a value, writes it and tells the subscribers. At rate 1 the cycle ends, and the tween
 * repeats or completes; a completed one is released unless it belongs to a group. Callbacks may
 * cancel or replay the tween, so the steps after them look at its state again.
 */
#include "Runtime/Tween/Tween.h"

#include "Runtime/Tween/TweenPool.h"
#include "Runtime/Tween/UpdateFuncs.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

std::string TextOf(Vec4 value) {
    return fmt::format("({}, {}, {}, {})", value.x, value.y, value.z, value.w);
}

} // namespace

Tween& Tween::SetEase(EaseType ease) {
    easeFunc = EaseFuncs::GetFunc(ease);
    return *this;
}

Tween& Tween::SetRepeat(int count) {
    RepeatCount = count;
    return *this;
}

Tween& Tween::SetTargetObject(Ref<SceneObject> object) {
    targetObject = std::move(object);
    return *this;
}

Tween& Tween::SetTracker(TweenTracker& tracker) {
    tracker.SetTween(this);
    return *this;
}

Tween& Tween::SetCaller(std::source_location place) {
    caller = place;
    return *this;
}

// Drops the cached writer, so that UpdateSingle picks one for the new type.
void Tween::SetType(TweenType newType) {
    type = newType;
    updateFunc = nullptr;
}

Tween& Tween::SubscribeStart(Action<> callback, bool clearSubscribe) {
    if (clearSubscribe) {
        OnStartCallback.Clear();
    }
    OnStartCallback.Add(std::move(callback));
    return *this;
}

Tween& Tween::SubscribeUpdate(Action<Vec4> callback) {
    OnUpdateCallback.Add(std::move(callback));
    return *this;
}

Tween& Tween::SubscribeRepeat(Action<Tween&, int> callback) {
    OnRepeatCallback.Add(std::move(callback));
    return *this;
}

Tween& Tween::SubscribeComplete(Action<> callback, bool clearSubscribe) {
    if (clearSubscribe) {
        OnCompleteCallback.Clear();
    }
    OnCompleteCallback.Add(std::move(callback));
    return *this;
}

// Clearing the destroyed mark lets a finished tween that a locked pool has kept run again.
Tween& Tween::Play(bool needApplyInitialInformations) {
    Rate = 0;
    IsPlaying = true;
    destoryCount = DESTORY_NOT;
    CurrentRepeatCount = 0;
    Data = {};
    if (needApplyInitialInformations) {
        pool->ApplyInitialInformation(Id);
    }
    // Without this, a slot above the pool's current limit would not be visited by a pass.
    pool->UpdateMaxPlayingIndex(PoolIndex());
    return *this;
}

Tween& Tween::InitialUpdate() {
    if (Rate == 0) {
        Update();
    }
    return *this;
}

Tween& Tween::Pause() {
    IsPlaying = false;
    return *this;
}

void Tween::Cancel(int id) {
    if (id != Id || IsDestroyed()) {
        return;
    }
    IsPlaying = false;
    // Children are locked, so their own Cancel only stops them and their children. The outermost
    // group then releases the whole tree.
    for (size_t i = 0; i < childDataList.size(); ++i) {
        ChildAt(i).Cancel(childDataList[i].id);
    }
    if (!IsLockedComplete) {
        DestroyAndClear();
    }
}

void Tween::Skip(int id) {
    if (id != Id || IsDestroyed() || Rate == 1) {
        return;
    }
    // At rate 0 the cycle has not begun, so its start callbacks are still due, and one of them may
    // end the tween.
    if (Rate == 0 && !NotifyStart()) {
        return;
    }
    if (!IsGrouped()) {
        Rate = 1;
        // Set to the last cycle, so that EndCycle completes instead of repeating. This also ends a
        // tween that repeats forever, as -1 then equals -1.
        CurrentRepeatCount = RepeatCount;
        UpdateSingle();
    } else if (SkipChildren()) {
        Rate = 1;
        Complete();
    }
}

void Tween::Remove() {
    // Taken before the group leaves the pool. The pointers last through the removals, because the
    // pool sets a removed tween aside and does not delete it.
    const std::vector<Tween*> children = GetChildList();
    pool->RemoveTween(*this);
    for (Tween* child : children) {
        child->Remove();
    }
}

int Tween::PoolIndex() const {
    return pool->GetIndex(*this);
}

void Tween::Update() {
    if (type == TweenType::Sequance || type == TweenType::Virtual) {
        UpdateForSequance();
    } else if (type == TweenType::Spawn) {
        UpdateForSpawn();
    } else {
        UpdateSingle();
    }
}

void Tween::UpdateSingle() {
    // A repeated cycle also begins at rate 0, but its count is above 0, so it is not started
    // again.
    if (Rate == 0 && CurrentRepeatCount == 0 && !NotifyStart()) {
        return;
    }
    if (!easeFunc) {
        throw std::bad_function_call();
    }
    // Chosen after the start callbacks, which may still fill in the tween, and kept until the type
    // is set again.
    if (!updateFunc) {
        updateFunc = UpdateFuncs::WriterOf(*this);
        if (type == TweenType::TypeWriting) {
            OnRepeatCallback.Clear();
            OnRepeatCallback.Wire(&UpdateFuncs::TypeWriting);
        }
    }
    // With a time of 2 and a step of 0.5, the rate goes from 0 to 0.25, and the cap makes the last
    // step exactly 1, which the test below relies on.
    Rate = Time > 0 ? std::min(Rate + StepOf(timeType) / Time, 1.0f) : 1;
    CurrentValue = originValue + diffValue * easeFunc(Rate);
    updateFunc(*this);
    OnUpdateCallback(CurrentValue);
    if (Rate == 1 && !IsDestroyed()) {
        EndCycle();
    }
}

// A group comes here in each cycle, so its late values are read afresh every time, while the start
// callback waits for a count of 0.
bool Tween::NotifyStart() {
    LateSetValueFunc(*this);
    if (CurrentRepeatCount == 0) {
        OnStartCallback();
    }
    return !IsDestroyed();
}

// A repeat count of 2 gives three cycles: the first two ends report 1 and 2, and the third
// completes. Counting up from 0 does not meet -1, so that tween goes on.
void Tween::EndCycle() {
    if (CurrentRepeatCount == RepeatCount) {
        Rate = 1;
        Complete();
    } else {
        Rate = 0;
        OnRepeatCallback(*this, ++CurrentRepeatCount);
    }
}

void Tween::Complete() {
    // Cleared before the callbacks, so that finding it set afterwards means a new Play.
    IsPlaying = false;
    OnCompleteCallback();
    // A callback may have played it again.
    if (!IsPlaying && !IsLockedComplete) {
        DestroyAndClear();
    }
}

void Tween::DestroyAndClear() {
    // Children go first, since Clear empties the list through which they are found.
    for (size_t i = 0; i < childDataList.size(); ++i) {
        ChildAt(i).DestroyAndClear();
    }
    if (!pool->IsLocked) {
        Clear();
    }
    IsPlaying = false;
    // Each pass takes off 1, from 3 to 2 to 1, and at 1 the slot may be reused.
    destoryCount = DESTORY_WAIT_3FRAME;
}

// The id stays. Until the slot is reused, Cancel and Skip with that id still match and are stopped
// by the destroyed mark instead.
void Tween::Clear() {
    SetType(TweenType::None);
    SetEase(EaseType::Linear);
    timeType = TimeType::Scaled;
    Rate = 0;
    RepeatCount = CurrentRepeatCount = 0;
    IsLockedComplete = false;
    targetObject = nullptr;
    Data = {};
    LateSetValueFunc = {};
    OnStartCallback = {};
    OnUpdateCallback = {};
    OnRepeatCallback = {};
    OnCompleteCallback = {};
    childDataList.clear();
    pathData.clear();
    caller = {};
}

std::string Tween::CallerInfo() const {
    return caller.line() == 0 ? "" : fmt::format("{},{},{}", caller.function_name(), caller.file_name(), caller.line());
}

std::string Tween::ToString() const {
    return fmt::format("Name:{}\nHash:{}\nType:{}\nId : {}\nTargetObject:{}\nOriginValue:{}\nDiffValue:{}\n"
                       "CurrentValue:{}\nTime:{}\nIsPlaying:{}\ndestoryCount:{}\nRepeatCount:{}\n"
                       "CurrentRepeatCount:{}\nChildCount:{}",
                       Name, std::hash<const Tween*>()(this), NameOf(type), Id,
                       targetObject ? targetObject->name : "null", TextOf(originValue), TextOf(diffValue),
                       TextOf(CurrentValue), Time, IsPlaying ? "True" : "False", destoryCount, RepeatCount,
                       CurrentRepeatCount, childDataList.size() + pathData.size());
}

} // namespace Kelmo
