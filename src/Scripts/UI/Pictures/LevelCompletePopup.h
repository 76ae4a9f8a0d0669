#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/Ads/IAdsPlatform.h"
#include "Scripts/UI/Pictures/StageViewController.h"

namespace Kelmo {

class MapValue;

/// Shows the gold paid for clearing every grade of a picture, and offers to multiply it for a rewarded ad. Its
/// parameter is the picture's number.
class LevelCompletePopup : public StageViewController {
public:
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;
    OnCloseUIResult OnClosedUI(IUIFlowObject* next, Action<> finishCallback, const std::any& parameter) override;

    void MoveToNext() const;
    void TripleReward();

    Ref<Text> rewardCountText;
    Ref<SceneObject> rewardIcon;
    Ref<Text> bonusRateText;

private:
    void OnAdEnded(AdsResult result) const;
    void PayBonus() const;
    void moveToStageListOrGradePopup() const;
    void takeGold() const;

    std::shared_ptr<MapValue> mapValue;
};

} // namespace Kelmo
