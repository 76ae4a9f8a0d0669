/*
 * Runs the two effects of a frame for as long as it is enabled: the back light pulses, and
 * twinkles appear at intervals along the border. Both loops repeat forever, so each has a tracker
 * through which OnDisable ends it.
 */
#include "Scripts/UI/Museum/FrameController.h"

#include "Engine/Core/Random.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/UI/Museum/TwinkleManager.h"

namespace Kelmo {
namespace {

constexpr float LIGHT_PERIOD = 2;
constexpr float TWINKLE_TIME = 2.5f;

} // namespace

void FrameController::SetColor(Color color) const {
    for (const auto& image : frames) {
        image->color = color;
    }
}

void FrameController::Awake() {
    // The copy of a frame on show brings its twinkles along, and nothing would ever move those.
    for (const auto* twinkle : Object().GetComponentsInChildren<TwinkleController>()) {
        twinkle->Object().Destroy();
    }
}

void FrameController::OnEnable() {
    if (backLight) {
        PlayGoldLight();
    }
    if (needTwinkle) {
        ZefTween::Delay(twinkleIntervalTime)
            .SetRepeatForever()
            .SubscribeRepeat({this, &FrameController::AddTwinkle})
            .SetTracker(twinkleTracker);
    }
}

void FrameController::OnDisable() {
    goldLightTracker.Cancel();
    twinkleTracker.Cancel();
}

void FrameController::PlayGoldLight() {
    // The value runs from 0 to twice the maximum, and the alpha is its distance from the maximum.
    // With 0.3 the alpha goes 0.3, 0, 0.3, so the repeat starts where it ended, without a jump.
    ZefTween::Value(0, 2 * lightAlphaMax, LIGHT_PERIOD)
        .SetRepeatForever()
        .SubscribeUpdate({this, [this](Vec4 value) { backLight->SetAlpha(std::abs(lightAlphaMax - value.x)); }})
        .SetTracker(goldLightTracker);
}

void FrameController::AddTwinkle() const {
    TwinkleController& twinkle = TwinkleManager::Instance().GetTwinkle();
    twinkle.Object().SetParent(Object(), Keep::Local);
    twinkle.Object().SetLocalPosition(RandomPointOnBorder());
    twinkle.PlayTwinkleTween(TWINKLE_TIME);
}

Vec2 FrameController::RandomPointOnBorder() const {
    const Vec2 half = Object().Size() / 2.0f + BorderSize;
    const int roll = Random::Range(0, 100);
    // Keeps the point in the outer third of the border: a picture 100 wide with a border of 15
    // gives an x between 60 and 65.
    const Vec2 edge = half + Random::Range(-BorderSize / 3, 0.0f);
    // Above 74 is the right side, 51 to 74 the left; below, 25 to 50 is positive y and the rest
    // negative.
    if (roll > 50) {
        return {roll > 74 ? edge.x : -edge.x, Random::Range(-half.y, half.y)};
    }
    return {Random::Range(-half.x, half.x), roll > 24 ? edge.y : -edge.y};
}

} // namespace Kelmo
