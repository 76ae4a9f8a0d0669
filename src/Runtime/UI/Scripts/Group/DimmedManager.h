#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Tween/TweenTracker.h"

namespace Kelmo::ZefUtil::UI {

/// Dims the screen and blocks input while at least one caller has asked for it, and fades through darkness.
class DimmedManager : public Component {
public:
    /// As a text, leaves the message as it is.
    static constexpr std::string_view KEEP_MESSAGE = "KEEP_MESSAGE";

    /// The one that has made itself the instance, or else the first in the loaded scenes; empty when there is none.
    static Ref<DimmedManager> Instance();
    static void SetInstance(Ref<DimmedManager> instance);

    /// Each wants one `Disable`. While a tween runs, the colour is left to it.
    void Enable() { Enable(baseColor, ""); }
    void Enable(Color color, std::string_view text);
    void EnableWithKeepMessage(Color color) { Enable(color, KEEP_MESSAGE); }
    void Disable() { SetDimmedCount(count - 1); }

    bool IsEnabled() const { return count > 0; }
    int dimmedCount() const { return count; }
    /// At 0 or below, the dim is hidden and loses its colour and its message.
    void SetDimmedCount(int value);
    /// The frame in which the count was last set.
    int LastDimmedFrame() const { return lastDimmedFrame; }

    /// Only colours the dim; it does not show it.
    Tween& PlayAlphaTween(Color color, float fromAlpha, float toAlpha, float time);
    /// Darkens for half the time, runs the action, and lightens again.
    Tween& PlayTransitionTween(Action<> transitionAction, float time);
    Tween& PlayTransitionTween(Action<> transitionAction, Color color, float time);
    /// Turns black and runs the action at once, then lightens.
    Tween& PlayHalfTransitionTween(const Action<>& transitionAction, float time);

    /// On an object of its own, which is shown and hidden.
    Ref<Image> image;
    /// Optional.
    Ref<Text> message;
    Color baseColor = Colors::CLEAR;
    bool isSingleton = true;

protected:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override { ClaimInstance(); }
    void OnDestroy() override;

private:
    void ClaimInstance();
    void SetMessage(std::string_view text) const;

    int count = 0;
    int lastDimmedFrame = 0;
    TweenTracker tweenTracker;
};

} // namespace Kelmo::ZefUtil::UI
