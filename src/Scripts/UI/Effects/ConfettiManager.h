#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Runtime/Pooling/TemplatePuller.h"
#include "Runtime/Tween/TweenTracker.h"

namespace Kelmo {

/// One piece of confetti.
class ConfettiPaperController : public Component, public IPullingObject {
public:
    /// A piece keeps the first sprite that it is given.
    void SetSprite(SpritePtr paper);

    void ReadyPulling() override { Object().SetActive(false); }
    void ReadyUsing() override { Object().SetActive(true); }

    Ref<SpriteRenderer> sprite;

private:
    bool isSetSprite = false;
};

/// Rains confetti over the whole canvas.
class ConfettiManager : public Component {
public:
    /// Drops new pieces for that many seconds.
    Tween& Play(float time);
    /// The pieces in the air finish their fall.
    void Stop() { tweenTracker.Cancel(); }

    Ref<SceneObject> paperTemplate;
    std::vector<SpritePtr> confettiSprites;
    Ref<SceneObject> canvas;

protected:
    void Awake() override { Puller = {0, paperTemplate}; }

private:
    void DropPaper();

    TemplatePuller<ConfettiPaperController> Puller;
    TweenTracker tweenTracker;
};

} // namespace Kelmo
