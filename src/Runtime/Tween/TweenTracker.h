#pragma once

#include "Runtime/Tween/Tween.h"

namespace Kelmo {

/// The safe handle of a tween: it acts only while that very animation lasts, never on a later use of its record.
/// A copy tracks nothing, so a copied component starts fresh.
class TweenTracker {
public:
    TweenTracker() = default;
    explicit TweenTracker(Ref<Tween> tracked) { SetTween(std::move(tracked)); }
    TweenTracker(const TweenTracker&) {}
    TweenTracker(TweenTracker&&) noexcept = default;
    TweenTracker& operator=(const TweenTracker&) { return *this = TweenTracker(); }
    TweenTracker& operator=(TweenTracker&&) noexcept = default;
    ~TweenTracker() = default;

    /// The tween tracked before plays on.
    void SetTween(Ref<Tween> tracked);
    /// The tween, or null once it is complete.
    Tween* GetTween() const { return IsComplete() ? nullptr : tween.Get(); }

    bool IsComplete() const { return !tween || tween->IsDestroyed() || tween->Id != id; }

    /// Stops the tween, if it is playing, without its completion callbacks, and lets go of it.
    void Cancel();
    /// Lets go of the tween and runs it to its end. Its callbacks may give the tracker another.
    void Skip();

private:
    Ref<Tween> tween;
    int id = -1;
};

} // namespace Kelmo
