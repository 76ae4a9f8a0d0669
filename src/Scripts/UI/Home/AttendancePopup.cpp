/*
 * Opening draws the strip from the current streak and gives the daily extras at once, while the
 * dia waits for one of the two buttons. Both end in `takeCheckInReward`, which stores the dia,
 * starts the flight to the goods bar and leaves the closing to its caller. Day numbers start at 1,
 * so day N reads the reward at index N - 1.
 */
#include "Scripts/UI/Home/AttendancePopup.h"

#include "Engine/Core/Saturating.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/FloorService.h"
#include "Scripts/UI/Goods/GemEffectManager.h"
#include "Scripts/UI/Home/AttendanceManager.h"
#include "Scripts/UI/Popups/ConfirmPopup.h"
#include "Scripts/Util/DimmedManager.h"

namespace Kelmo {
namespace {

constexpr int AD_RATE = 2;
constexpr Vec2 FLIGHT_START{0, 0};
constexpr Vec2 FLIGHT_BEND{100, 100};
constexpr float FLIGHT_SPEED = 800;

} // namespace

void AttendancePopup::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& /*parameter*/) {
    // Coming back from a screen above, such as the popup after a failed ad, opens this one again.
    // Without the return, the daily extras would be given a second time.
    if (UIFlow::Instance().IsReturning()) {
        return;
    }
    AttendanceManager& attendance = AttendanceManager::Instance();
    // A streak past the last reward starts over: with seven rewards, 7 stays and 8 becomes 1. This
    // keeps the index in `takeCheckInReward` within the table.
    if (attendance.Count() > std::ssize(Constant::CheckInReward)) {
        attendance.Reset(1);
    }
    ShowDays(attendance.Count());
    GiveVipReward();
}

void AttendancePopup::ShowDays(int today) {
    for (size_t index = 0; index < Constant::CheckInReward.size(); ++index) {
        const int day = static_cast<int>(index) + 1;
        const AttendanceDayController& view = *dayImages.at(index);
        view.CountText->SetText(std::to_string(Constant::CheckInReward[index]));
        // With `today` at 3, days 1 and 2 are past and checked, day 3 is highlighted without a
        // check as its dia is still to be taken, and later days get `futureColor`.
        view.Background->color = day < today ? pastColor : day == today ? todayColor : futureColor;
        view.CheckImage->Object().SetActive(day < today);
        dayTexts.at(index)->SetText(TranslateManager::Format("attendance_day", day));
    }
}

void AttendancePopup::GiveVipReward() {
    const Constant& constant = GameService::Constant();
    const GoodsService& goods = GameService::Goods();
    vipRewardLayer->SetActive(true);
    goods.AddHint(constant.DailyFreeHintCountForVIP.AsInt());
    goods.VIPGachaTicket->Amount.AddInt(constant.DailyFreeVipGachaCountForVIP.AsInt());
    FloorService::ReleaseVIPFloor(constant.DailyOpenVIPFloorCountForVIP.AsInt());
    Analytics::Event("VipReward", {{"checkinday", AttendanceManager::Instance().Count()}});
}

void AttendancePopup::TakeAndClose() {
    takeCheckInReward(1);
    UIFlow::Instance().Back(CloseMode::Disable);
}

void AttendancePopup::TakeDoubleAndClose() {
    const auto onAdEnded = [](AdsResult result) {
        DimmedManager::Instance().Disable();
        if (result == AdsResult::Finished) {
            takeCheckInReward(AD_RATE);
            UIFlow::Instance().Back(CloseMode::Disable);
        } else {
            // The popup stays open here, so the player can still take the single reward or try
            // another ad.
            ConfirmPopup::Show(TranslateManager::GetText("fail_ad"));
        }
    };
    // The blocker goes up before the ad is requested, so that the callback finds it up even if it
    // comes at once.
    DimmedManager::Instance().Enable();
    AdsManager::Instance().ShowRewardBasedIfReady(AdsPlacement::CheckInRewardDouble, {this, onAdEnded});
}

void AttendancePopup::takeCheckInReward(int rate) {
    const int day = AttendanceManager::Instance().Count();
    // On day 3 with `AD_RATE`, this is twice the reward at index 2. A count of 0 would make `at`
    // throw.
    const int reward = Constant::CheckInReward.at(static_cast<size_t>(day - 1)) * rate;
    // The goods bar learns of it from the flight.
    GoodsService& goods = GameService::Goods();
    goods.Dia->Amount.SetAsIntWithoutNotify(SaturatingAdd(goods.Dia->Amount.AsInt(), reward));
    // The silent change above gives no notice that could save it, so the dia is saved here, before
    // the flight starts.
    goods.Save();
    GemEffectManager::Instance().TakeGemSyncAllToTopUI(FLIGHT_START, FLIGHT_BEND, FLIGHT_SPEED);
    Analytics::Event("Attendance", {{"Day", day}, {"Reward", reward}});
}

} // namespace Kelmo
