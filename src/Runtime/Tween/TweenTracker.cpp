/*
 * Pairs a tween with the Id it had when tracked.
 */
#include "Runtime/Tween/TweenTracker.h"

namespace Kelmo {

void TweenTracker::SetTween(Ref<Tween> tracked) {
    tween = std::move(tracked);
    id = tween ? tween->Id : -1;
}

void TweenTracker::Cancel() {
    if (const Ref<Tween> tracked = std::exchange(tween, nullptr); tracked && tracked->IsPlaying) {
        tracked->Cancel(id);
    }
}

void TweenTracker::Skip() {
    // The member is emptied first, so a tween that a callback sets during `Skip` stays tracked.
    if (const Ref<Tween> tracked = std::exchange(tween, nullptr)) {
        tracked->Skip(id);
    }
}

} // namespace Kelmo
