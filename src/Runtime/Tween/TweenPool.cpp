/*
 * Hands out tweens from a list of slots and advances them in passes. A pass updates playing tweens
 * and counts down finished ones, up to a limit that Play raises and a quiet pass lowers. Callbacks
 * may add, play or remove tweens in the middle of a pass, so the slot numbers, the limit and the
 * start of the search for a free slot are all kept right as the list changes.
 */
#include "Runtime/Tween/TweenPool.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Time.h"

namespace Kelmo {

Tween& TweenPool::CreateModel() {
    Tween& tween = TakeSlot();
    // A tween that finished while the pool was locked still has its old data.
    tween.Clear();
    // The new id makes calls that hold the old one miss this tween.
    tween.Id = nextId++;
    tween.Name = std::to_string(tween.Id);
    tween.CreatedFrameCount = Time::Current().frameCount;
    return tween.Play(false);
}

Tween& TweenPool::TakeSlot() {
    while (!IsLocked && firstReusable < Count()) {
        Tween& tween = *AtSlot(firstReusable++);
        if (tween.destoryCount == Tween::DESTORY_READY_TO_RECYCLE) {
            return tween;
        }
    }
    // Each tween is allocated on its own, so references to it survive when the list grows during a
    // pass.
    Tween& tween = *TweenList.emplace_back(std::make_unique<Tween>(*this));
    tween.PlayingIndex = Count() - 1;
    return tween;
}

void TweenPool::UpdateMaxPlayingIndex(int index) {
    MaxPlayingIndex = std::max(MaxPlayingIndex, index);
    // Tells a pass under way not to lower the limit at its end, which could cut off this slot.
    isUpdatedPlayingMax = true;
}

void TweenPool::Update() {
    RunLogged([this] { RunPass(); });
    afterPass();
}

void TweenPool::RunPass() {
    const int frame = Time::Current().frameCount;
    const int end = std::min(MaxPlayingIndex + 1, Count());
    int lastBusy = -1;
    std::exception_ptr failure;
    // The count is read again at each step, because a callback may shorten the list.
    for (int slot = 0; slot < end && slot < Count(); ++slot) {
        Tween& tween = *AtSlot(slot);
        if (tween.IsPlaying) {
            // Also set for a tween made in this frame, which is not advanced yet but must stay
            // within the limit.
            lastBusy = slot;
            try {
                if (tween.CreatedFrameCount != frame) {
                    tween.Update();
                }
            } catch (...) {
                failure = std::current_exception();
                ReportFailure(tween, failure);
            }
        } else if (tween.destoryCount > Tween::DESTORY_READY_TO_RECYCLE) {
            lastBusy = slot;
            --tween.destoryCount;
            // Done at a count of 2 as well as 1. If a search steps over the slot too early, the
            // next pass lowers the mark again.
            firstReusable = std::min(firstReusable, slot);
        }
    }
    if (!std::exchange(isUpdatedPlayingMax, false)) {
        // If slot 3 was the last busy one, the next pass visits 0 to 3; with none busy, -1 makes
        // it visit nothing.
        MaxPlayingIndex = lastBusy;
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void TweenPool::ReportFailure(const Tween& tween, const std::exception_ptr& error) const {
    Log::Warning("[ZefTween] Error In Update /{}/{}/{}", NameOf(tween.type), tween.CallerInfo(), Object().name);
    Log::Warning("{}", MessageOf(error));
}

void TweenPool::Cancel(const Ref<SceneObject>& object) {
    if (!object) {
        return;
    }
    for (const auto& tween : TweenList) {
        if (tween->IsPlaying && tween->targetObject == object) {
            // A child that is cancelled here only stops, and its group takes that for its end and
            // carries on.
            tween->Cancel(tween->Id);
        }
    }
}

void TweenPool::CancelAll() {
    for (const auto& tween : TweenList) {
        if (tween->IsPlaying) {
            tween->Cancel(tween->Id);
        }
    }
}

Tween& TweenPool::GetTween(std::string_view name) const {
    std::string names;
    for (const auto& tween : TweenList) {
        if (tween->Name == name) {
            return *tween;
        }
        names += tween->Name + ",";
    }
    throw std::out_of_range(fmt::format("not found tween. Name = {}/{}/{}", name, Object().name, names));
}

int TweenPool::GetTweenIndex(int id) const {
    const auto found = std::ranges::find(TweenList, id, &Tween::Id);
    if (found == TweenList.end()) {
        throw std::out_of_range(fmt::format("not found tween. id = {}", id));
    }
    return (*found)->PlayingIndex;
}

int TweenPool::GetIndex(const Tween& tween) const {
    // A removed tween keeps its old slot number, where another tween or nothing is now found.
    if (AtSlot(tween.PlayingIndex) != &tween) {
        throw std::out_of_range(fmt::format("[ZefTween] Does not find tween {}({})", tween.Name, tween.Id));
    }
    return tween.PlayingIndex;
}

void TweenPool::RemoveTween(Tween& tween) {
    const int slot = tween.PlayingIndex;
    if (AtSlot(slot) != &tween) {
        return;
    }
    const auto place = TweenList.begin() + slot;
    // Moved out before the slot is erased, so that the erasure does not destroy a tween that may
    // be running.
    removed.push_back(std::move(*place));
    // When slot 2 of 0 to 4 goes, the tweens in 3 and 4 become 2 and 3.
    for (auto later = TweenList.erase(place); later != TweenList.end(); ++later) {
        --(*later)->PlayingIndex;
    }
    firstReusable = std::min(firstReusable, slot);
    // A pass that is under way steps over the tween that moved down; it must not take that one for idle.
    isUpdatedPlayingMax = true;
}

void TweenPool::RemoveTween(Tween& group, Tween& child) {
    // The group must forget the child first, since looking up a removed id throws.
    group.RemoveChild(child);
    child.Remove();
}

} // namespace Kelmo
