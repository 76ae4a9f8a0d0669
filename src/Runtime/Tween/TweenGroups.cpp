// The half of `Tween` that makes it a group. A group moves nothing: it starts its children, which the pool advances,
// and watches them stop.

#include "Engine/Core/Log.h"
#include "Runtime/Tween/MultiTween.h"
#include "Runtime/Tween/Tween.h"
#include "Runtime/Tween/TweenPool.h"

namespace Kelmo {
namespace {

/// A group's rate while a cycle runs.
constexpr float UNDER_WAY = 0.5f;

} // namespace

Tween& Tween::AddChild(Tween& child) {
    // Children are found by id in the group's own pool, and each pool numbers its tweens from 0,
    // so a foreign id could name the wrong tween.
    if (child.pool != pool) {
        throw std::invalid_argument("A group and its children must share a pool");
    }
    child.IsPlaying = false;
    // Keeps the child from releasing itself when it completes or is cancelled; the group may need
    // it for another cycle.
    child.IsLockedComplete = true;
    // Children of 0.4 and 0.2 seconds make 0.6 in a sequence and 0.4 in a spawn.
    Time = type == TweenType::Spawn ? std::max(Time, child.Time) : Time + child.Time;
    childDataList.push_back({child.Id, child.PlayingIndex});
    return *this;
}

Tween& Tween::AddTo(Tween& group) {
    group.AddChild(*this);
    return *this;
}

Tween& Tween::AddTo(MultiTween& builder) {
    return AddTo(builder.Current());
}

void Tween::RemoveChild(const Tween& child) {
    for (Tween* inner : GetChildList()) {
        inner->RemoveChild(child);
    }
    if (const auto found = std::ranges::find(childDataList, child.Id, &Child::id); found != childDataList.end()) {
        childDataList.erase(found);
    }
}

std::vector<Tween*> Tween::GetChildList() const {
    std::vector<Tween*> children;
    children.reserve(childDataList.size());
    for (size_t i = 0; i < childDataList.size(); ++i) {
        children.push_back(&ChildAt(i));
    }
    return children;
}

Tween& Tween::ChildAt(size_t index) const {
    const Child& child = childDataList.at(index);
    // The stored slot is only a hint, because removals shift later tweens down. The id decides,
    // and the slower search by id throws when the tween is gone.
    Tween* likely = pool->AtSlot(child.slot);
    return likely && likely->Id == child.id ? *likely : pool->GetTween(child.id);
}

bool Tween::StartGroupCycle() {
    if (!NotifyStart()) {
        return false;
    }
    // Any value between 0 and 1 would do: the next update must see neither a cycle to start nor a
    // finished one.
    Rate = UNDER_WAY;
    sequanceIndex = 0;
    return true;
}

// Plays one child at a time and polls for its stop. With two children the index goes to 1 when the
// first stops, which starts the second, then to 2, and the update after that ends the cycle.
void Tween::UpdateForSequance() {
    if (Rate == 0) {
        if (!StartGroupCycle()) {
            return;
        }
        if (childDataList.empty()) {
            // With nothing to wait for, the sequence completes in its first update, whatever its
            // repeat count.
            Rate = 1;
            Complete();
        } else {
            ChildAt(0).Play(false);
        }
    } else if (sequanceIndex < childDataList.size()) {
        // A child that was paused or cancelled also counts as stopped, so the sequence moves on.
        if (!ChildAt(sequanceIndex).IsPlaying) {
            ++sequanceIndex;
            if (sequanceIndex < childDataList.size()) {
                ChildAt(sequanceIndex).Play(false);
            }
        }
        OnUpdateCallback(CurrentValue);
    } else {
        EndCycle();
    }
}

void Tween::UpdateForSpawn() {
    if (spawnType < SpawnType::WaitAll || spawnType > SpawnType::WaitAnySkipOtherChilds) {
        Log::Error("Spawn Option ERROR");
        spawnType = SpawnType::WaitAll;
    }
    if (Rate == 0) {
        if (!StartGroupCycle()) {
            return;
        }
        for (size_t i = 0; i < childDataList.size(); ++i) {
            childDataList[i].isAwaited = true;
            ChildAt(i).Play(false);
        }
    }
    // Tested before the children are polled, so the cycle ends one update after the last one
    // stopped. An empty spawn passes at once.
    if (std::ranges::none_of(childDataList, &Child::isAwaited)) {
        EndCycle();
        return;
    }
    bool hasOneStopped = false;
    for (size_t i = 0; i < childDataList.size(); ++i) {
        if (childDataList[i].isAwaited && !ChildAt(i).IsPlaying) {
            childDataList[i].isAwaited = false;
            hasOneStopped = true;
        }
    }
    // Outside WaitAll, the first child to stop releases all the others.
    if (hasOneStopped && spawnType != SpawnType::WaitAll) {
        ReleaseAwaitedChildren();
    }
    OnUpdateCallback(CurrentValue);
}

void Tween::ReleaseAwaitedChildren() {
    // Last to first. A skipped child's callbacks may end the group, and so empty the list.
    for (size_t end = childDataList.size(); end > 0 && end <= childDataList.size(); --end) {
        const size_t i = end - 1;
        // The mark is cleared in every mode, so the next update ends the cycle. A mode that
        // neither skips nor cancels leaves the others playing.
        if (!std::exchange(childDataList[i].isAwaited, false)) {
            continue;
        }
        if (spawnType == SpawnType::WaitAnySkipOtherChilds) {
            ChildAt(i).Skip(childDataList[i].id);
        } else if (spawnType == SpawnType::WaitAnyCancelOtherChilds) {
            ChildAt(i).Cancel(childDataList[i].id);
        }
    }
}

// Skips the children in order; one that has already reached rate 1 ignores it. The result is false
// when a callback has cancelled the group or skipped it to its end, so that Skip does not complete
// it twice.
bool Tween::SkipChildren() {
    // Under way, so that a child's callback that skips the group as well does not start it a second time.
    Rate = UNDER_WAY;
    const auto isRunning = [this] { return !IsDestroyed() && Rate != 1; };
    for (size_t i = 0; i < childDataList.size() && isRunning(); ++i) {
        ChildAt(i).Skip(childDataList[i].id);
    }
    if (isRunning()) {
        // Runs once with the final count, however many cycles are jumped over.
        OnRepeatCallback(*this, RepeatCount);
    }
    return isRunning();
}

} // namespace Kelmo
