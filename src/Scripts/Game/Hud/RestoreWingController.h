#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/DB/ModelBinder.h"
#include "Runtime/Tween/TweenTracker.h"

namespace Kelmo {

class StageModel;

/// For a short while after a move has ended a perfect game, offers to make it perfect again for a rewarded ad.
class RestoreWingController : public Component {
public:
    /// Both hide the offer.
    void Bind(std::shared_ptr<StageModel> model);
    void Unbind();

    void OnClicked();

    Ref<Text> badgeText;
    Callbacks<> OnFinishedRestore;

private:
    void CheckPerfect();
    void resetCounting(int extraSeconds);
    void Restore();
    void Hide();

    std::shared_ptr<StageModel> stage;
    ModelBinder binder;
    TweenTracker countingTracker;
    bool lastIsPerfect = false;
};

} // namespace Kelmo
