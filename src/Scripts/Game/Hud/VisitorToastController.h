#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Kelmo {

class ConfettiManager;
class Tween;
class VisitorValue;

/// Some time into a game, offers a newly drawn visitor for a rewarded ad. Turning it down makes later offers rarer.
class VisitorToastController : public Component {
public:
    void StartCounting();
    /// Hides the toast; none comes until the counting starts again.
    void StopCounting();

    void TakeVisitorByAds();
    void Close();

    Ref<Text> messageText;
    Ref<Text> hideCountingText;
    Ref<SceneObject> adsButton;
    Ref<SceneObject> closeButton;
    Ref<Image> visitorImage;
    Ref<ConfettiManager> confetti;
    /// The toast waits while this is shown.
    Ref<SceneObject> restoreWing;

private:
    /// Ties a tween to the toast, so that `CancelTweens` reaches it.
    Tween& Own(Tween& tween);
    void CancelTweens();
    void Schedule(int seconds);
    void Show();
    void ShowVisitor();
    void ShowButtons(bool isShown);
    void Decline();
    void TakeVisitor();
    void EndWithMessage(std::string_view message);
    void HideAndRepeat();

    std::shared_ptr<VisitorValue> selectedVisitor;
};

} // namespace Kelmo
