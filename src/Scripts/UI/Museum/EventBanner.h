#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Tween/Tween.h"

namespace Kelmo {

/// The ribbon that rises over a floor to announce an event.
class EventBanner : public Component {
public:
    void Hide() { Object().SetActive(false); }
    /// The reward shows on the banner unless its count is empty.
    void SetReward(SpritePtr icon, std::string_view count) const;
    Tween& PlayEventTitleTween(std::string text);

    Ref<Image> eventTitleBack;
    Ref<Text> eventTitleText;
    Ref<Image> rewardIcon;
    Ref<Text> rewardCountText;

private:
    void Show(std::string_view text);
    void SetAlpha(float alpha) const;
    Tween& RiseTween(float fromY, float fromAlpha, float toAlpha);
};

} // namespace Kelmo
