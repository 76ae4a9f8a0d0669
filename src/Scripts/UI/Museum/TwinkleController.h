#pragma once

#include "Engine/UI/Image.h"
#include "Runtime/Pooling/IPullingObject.h"
#include "Runtime/Tween/TweenTracker.h"

namespace Kelmo {

/// A pooled spark of `TwinkleManager`. It goes back by itself when its animation ends.
class TwinkleController : public Component, public IPullingObject {
public:
    void ReadyPulling() override { Object().SetActive(false); }
    void ReadyUsing() override { Object().SetActive(true); }

    /// Swells and fades in, shrinks and fades out, and drifts upward all the while.
    Tween& PlayTwinkleTween(float time);
    void MoveAndRemove(Vec2 from, Vec2 to, float time);

    Ref<Image> image;

protected:
    void OnDestroy() override { tweenTracker.Cancel(); }

private:
    Tween& RemoveAfter(Tween& tween);

    TweenTracker tweenTracker;
};

} // namespace Kelmo
