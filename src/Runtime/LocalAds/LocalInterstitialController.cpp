#include "Runtime/LocalAds/LocalInterstitialController.h"

#include "Runtime/Tween/ZefTween.h"

namespace Kelmo {

void LocalInterstitialController::Load(int seconds) {
    ShowCloseButton(false);
    time = seconds;
}

void LocalInterstitialController::Show() {
    const auto showCount = [this](Tween&, int passed) { timeCountText->SetText(std::to_string(time - passed + 1)); };
    Object().SetActive(true);
    timeCountText->SetText(std::to_string(time));
    ZefTween::Interval(1, time)
        .SetTargetObject(Object())
        .SubscribeRepeat({this, showCount})
        .SubscribeComplete({this, [this] { ShowCloseButton(true); }});
}

void LocalInterstitialController::Close() {
    ZefTween::Cancel(Object());
    OnClose();
    Object().Destroy();
}

void LocalInterstitialController::ShowCloseButton(bool isShown) {
    closeButton->SetActive(isShown);
    timeCountText->Object().SetActive(!isShown);
}

} // namespace Kelmo
