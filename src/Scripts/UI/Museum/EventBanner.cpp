/*
 * Plays a floor's announcement: the banner fades in while rising, holds for two seconds, and fades
 * out while rising on. `SetReward` must come before the banner starts, because `Show` reads the
 * count's text to decide whether the reward is visible.
 */
#include "Scripts/UI/Museum/EventBanner.h"

#include "Runtime/Tween/ZefTween.h"

namespace Kelmo {
namespace {

constexpr float RISE = 100;
constexpr float RISE_TIME = 0.2f;
constexpr float FADE_TIME = 0.3f;
constexpr float HOLD_TIME = 2;

} // namespace

void EventBanner::SetReward(SpritePtr icon, std::string_view count) const {
    rewardIcon->sprite = std::move(icon);
    rewardCountText->SetText(count);
}

Tween& EventBanner::PlayEventTitleTween(std::string text) {
    // The resting place, taken at the call. With y = 200 the banner rises from 100 to 200, holds,
    // then goes on to 300.
    const Vec2 place = Object().LocalPosition();
    const auto putAway = [this, place] {
        // Back to the resting place, or the next announcement would start 100 higher.
        Object().SetLocalPosition(place);
        Hide();
    };
    return ZefTween::Sequance()
        .SubscribeStart({this, [this, text = std::move(text)] { Show(text); }})
        .AddChild(RiseTween(place.y - RISE, 0, 1))
        .AddChild(ZefTween::Delay(HOLD_TIME))
        .AddChild(RiseTween(place.y, 1, 0))
        .SubscribeComplete({this, putAway})
        .Play();
}

void EventBanner::Show(std::string_view text) {
    eventTitleText->SetText(text);
    SetAlpha(0);
    const bool hasReward = !rewardCountText->GetText().empty();
    rewardIcon->Object().SetActive(hasReward);
    rewardCountText->Object().SetActive(hasReward);
    Object().SetActive(true);
}

void EventBanner::SetAlpha(float alpha) const {
    eventTitleBack->SetAlpha(alpha);
    eventTitleText->SetAlpha(alpha);
}

// Movement and fade run side by side; the fade is the longer, so each rise lasts 0.3 s.
Tween& EventBanner::RiseTween(float fromY, float fromAlpha, float toAlpha) {
    Tween& fade = ZefTween::Value(fromAlpha, toAlpha, FADE_TIME);
    return ZefTween::Spawn()
        .AddChild(fade.SubscribeUpdate({this, [this](Vec4 alpha) { SetAlpha(alpha.x); }}))
        .AddChild(ZefTween::MoveLocalY(Object(), fromY, fromY + RISE, RISE_TIME).SetEase(EaseType::InOutQuad));
}

} // namespace Kelmo
