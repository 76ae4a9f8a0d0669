/*
 * Drives the animated visitor cards and the separate sparkling dia. Bind ties a card to its
 * collected count and starts endless tweens; each tween is held by a tracker, because nothing but
 * a cancel ends it. The VIP card adds its own tweens to those of the base card, and the dia
 * component starts and cancels its tweens as it is enabled and disabled.
 */
#include "Scripts/UI/Visitors/VisitorCardController.h"

#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/Player/VisitorEntity.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

constexpr float CARD_FRAME_TIME = 0.2f;
constexpr float LIGHT_DEGREES_PER_FRAME = 1;
constexpr float HUE_CYCLE_TIME = 3;

constexpr float SPARKLE_FRAME_TIME = 0.1f;
constexpr float BREATH_TIME = 2;
constexpr float BREATH_ALPHA = 0.1f;

/// Shows the frames in turn, for ever.
Tween& Flip(const Ref<Image>& image, const std::vector<SpritePtr>& frames, float frameTime) {
    // The frames are copied into the callback, since the tween runs on after the caller has
    // returned. The remainder makes them loop: with 4 frames, period 5 shows frame 1. The list
    // must not be empty.
    const auto show = [frames](Image& self, Tween& /*timer*/, int period) {
        self.sprite = frames[static_cast<size_t>(period) % frames.size()];
    };
    return ZefTween::Delay(frameTime).SetRepeatForever().SubscribeRepeat({image, show});
}

} // namespace

void VisitorCardController::Bind(const VisitorValue& visitor) {
    // The call is virtual, so on a VIP card this also cancels the dia and light tweens before a
    // new binding starts them again.
    Unbind();
    const std::shared_ptr<VisitorEntity> collected = visitor.Entity();
    if (collected) {
        binder.BindModelToController(collected->Count, {this, &VisitorCardController::ShowCount}, true);
    } else {
        // Without an entity there is no count to watch, so a plain zero is shown, which also hides
        // the badge.
        ShowCount(IntVariable(0));
    }
    visitorImage->material = visitorBackground->material = collected ? Material::None : garyScaleMaterial;

    const std::vector<SpritePtr>& walk = visitor.Resource().Walk;
    visitorImage->sprite = walk.at(0);
    visitorImage->SetNativeSize();
    Flip(visitorImage, walk, CARD_FRAME_TIME).SetTracker(walkTracker);
}

void VisitorCardController::Unbind() {
    binder.ClearBinding();
    walkTracker.Cancel();
}

void VisitorCardController::ShowCount(IVariableReadOnly& count) {
    countText->SetText(count.AsString());
    badge->SetActive(count.AsInt() > 0);
}

void VipCardController::Bind(const VisitorValue& visitor) {
    VisitorCardController::Bind(visitor);
    const auto turn = [](SceneObject& light) {
        // The remainder keeps the angle below 360: 359.5 plus 1 becomes 0.5.
        light.SetLocalRotation(std::fmod(light.LocalRotation() + LIGHT_DEGREES_PER_FRAME, 360.0f));
    };
    Flip(diaImage, ResourceManager::Instance().DiaSprites, CARD_FRAME_TIME)
        .SubscribeUpdate({vipLight, turn})
        .SetTracker(diaTracker);
    ZefTween::Rainbow(backLight, HUE_CYCLE_TIME, 1).SetRepeatForever().SetTracker(lightTracker);
}

void VipCardController::Unbind() {
    diaTracker.Cancel();
    lightTracker.Cancel();
    VisitorCardController::Unbind();
}

void VipDiaController::OnEnable() {
    // The value runs from 0 to 0.2, so the alpha falls from 0.1 to 0 and climbs back to 0.1. It
    // ends where it began, and the loop repeats without a jump.
    const auto breathe = [](Image& light, Vec4 value) { light.SetAlpha(std::abs(BREATH_ALPHA - value.x)); };
    Flip(diaImage, ResourceManager::Instance().DiaSprites, SPARKLE_FRAME_TIME).SetTracker(diaTracker);
    ZefTween::Value(0, 2 * BREATH_ALPHA, BREATH_TIME)
        .SetRepeatForever()
        .SubscribeUpdate({diaLight, breathe})
        .SetTracker(lightTracker);
}

void VipDiaController::OnDisable() {
    diaTracker.Cancel();
    lightTracker.Cancel();
}

} // namespace Kelmo
