#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo {

/// Shows the seconds at once and counts them down in the text. It completes one second after showing 0.
inline Tween& Countdown(const Ref<Text>& text, int seconds, TweenSite site = {}) {
    // To a tween, a negative count of repeats is for ever.
    seconds = std::max(seconds, 0);
    const auto show = [seconds](Text& self, Tween&, int passed) { self.SetText(std::to_string(seconds - passed)); };
    text->SetText(std::to_string(seconds));
    return ZefTween::Interval(1, seconds, site).SubscribeRepeat({text, show});
}

} // namespace Kelmo
