#pragma once

#include "Engine/UI/Scrollbar.h"
#include "Runtime/Tween/TweenTracker.h"
#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

/// Shows the scroll bar on its object only while the list moves on the current screen, and for a moment after.
class ScrollbarReveal : public Component {
public:
    /// For every change of the bar's value.
    void enableScroll();
    void hideScroll();

    Ref<Screen> screen;

private:
    TweenTracker scrollHideTracker;
};

} // namespace Kelmo
