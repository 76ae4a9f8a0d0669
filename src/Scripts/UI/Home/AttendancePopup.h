#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

/// One day of the attendance strip.
class AttendanceDayController : public Component {
public:
    Ref<Image> Background;
    Ref<Text> CountText;
    /// Shown once the day's reward was taken.
    Ref<Image> CheckImage;
};

/// The week of check-in rewards. Enter it with `OpenMode::Overlap`, after `AttendanceManager::Attendance` said true:
/// opening gives the daily hints and tickets, and the only way out is to take the day's dia.
class AttendancePopup : public Screen {
public:
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;

    void TakeAndClose();
    /// For a rewarded ad.
    void TakeDoubleAndClose();

    /// One of each for every reward of the week.
    std::vector<Ref<AttendanceDayController>> dayImages;
    std::vector<Ref<Text>> dayTexts;
    Color todayColor;
    Color pastColor;
    Color futureColor;
    Ref<SceneObject> vipRewardLayer;

private:
    void ShowDays(int today);
    void GiveVipReward();
    static void takeCheckInReward(int rate);
};

} // namespace Kelmo
