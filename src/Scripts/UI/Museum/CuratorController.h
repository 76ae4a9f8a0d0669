#pragma once

#include "Engine/UI/Image.h"
#include "Runtime/Tween/Tween.h"

namespace Kelmo {

/// The figure who conducts a floor's ceremonies. A walk shows it.
class CuratorController : public Component {
public:
    /// The walks wait for `Play`, or for their group.
    Tween& WalkByLocalTween(float fromX, float toX);
    /// `canvasScale` is the zoom of the floor.
    Tween& WalkByWorldTween(float fromX, float toX, float canvasScale);
    Tween& PlayClapTween(float time);
    void CancelTween();
    void Hide() { Object().SetActive(false); }

    void SetSpriteToPullReady() { image->sprite = pullSprites.at(0); }
    void SetSpriteToPull() { image->sprite = pullSprites.at(1); }
    void SetSpriteToStop() { image->sprite = stopSprite; }

    Ref<Image> image;
    /// Shown while it claps.
    Ref<SceneObject> emotion;
    std::vector<SpritePtr> walkSprites;
    std::vector<SpritePtr> clapSprites;
    /// Ready to pull, and pulling.
    std::vector<SpritePtr> pullSprites;
    SpritePtr stopSprite;
};

} // namespace Kelmo
