#pragma once

#include "Engine/UI/Image.h"
#include "Runtime/Tween/TweenTracker.h"

namespace Kelmo {

/// The frame of an artwork, which may glow and twinkle. Its rectangle is the picture's; the border lies outside it.
class FrameController : public Component {
public:
    void SetColor(Color color) const;
    SceneObject& RectTransform() const { return Object(); }

    std::vector<Ref<Image>> frames;
    /// Optional.
    Ref<Image> backLight;
    float BorderSize = 15;
    bool needTwinkle = false;
    float lightAlphaMax = 0.3f;
    float twinkleIntervalTime = 0.3f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayGoldLight();
    void AddTwinkle() const;
    Vec2 RandomPointOnBorder() const;

    TweenTracker goldLightTracker;
    TweenTracker twinkleTracker;
};

} // namespace Kelmo
