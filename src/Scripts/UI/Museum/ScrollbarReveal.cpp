/*
 * Hides the bar by scaling it to nothing, and lets one timer decide when that happens after the
 * last change.
 */
#include "Scripts/UI/Museum/ScrollbarReveal.h"

#include "Runtime/Tween/ZefTween.h"

namespace Kelmo {
namespace {

constexpr float LINGER_TIME = 1;

} // namespace

void ScrollbarReveal::enableScroll() {
    if (!screen->IsCurrent()) {
        hideScroll();
    } else if (Tween* timer = scrollHideTracker.GetTween()) {
        // Each further change sets the running timer back, so a long scroll needs no second one.
        timer->Rate = 0;
    } else {
        Object().SetLocalScale({1, 1});
        ZefTween::Delay(LINGER_TIME)
            .SubscribeComplete({this, [this] { Object().SetLocalScale({0, 0}); }})
            .SetTracker(scrollHideTracker);
    }
}

void ScrollbarReveal::hideScroll() {
    scrollHideTracker.Cancel();
    Object().SetLocalScale({0, 0});
}

} // namespace Kelmo
