/*
 * Offers the player a visitor for watching an ad, again and again during a game. Schedule waits
 * and Show opens the toast, which ends by timeout, by the close button or by the ad; each way
 * leads to HideAndRepeat, which schedules the next one. The waits, the countdown and the pulse are
 * tied to this object through Own, so CancelTweens stops them together. `selectedVisitor` is drawn
 * in Show and has to stay the same until TakeVisitor hands it over.
 */
#include "Scripts/Game/Hud/VisitorToastController.h"

#include "Engine/Core/Saturating.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Tween/Countdown.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/VisitorService.h"
#include "Scripts/UI/Effects/ConfettiManager.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo {
namespace {

constexpr int RETRY_SECONDS = 10;
constexpr float POP_TIME = 0.3f;
constexpr float MESSAGE_TIME = 2;
constexpr float CONFETTI_TIME = 2;

// The visitor swells from one scale to the other and back, once a second.
constexpr float VISITOR_SCALE = 5;
constexpr float VISITOR_PEAK_SCALE = 6;
constexpr int VISITOR_PULSE_REPEATS = 10;

} // namespace

void VisitorToastController::StartCounting() {
    const Constant& constant = GameService::Constant();
    Object().SetActive(false);
    // Strictly more: with an enable level of 10, the toast starts at 11 cleared levels.
    if (GameService::Instance().CleardLevelCount.AsInt() > constant.VisitorToastEnableLevel.AsInt()) {
        Schedule(constant.VisitorToastStartTime.AsInt());
    }
}

void VisitorToastController::StopCounting() {
    CancelTweens();
    Object().SetActive(false);
}

// A delay or countdown started without this would survive CancelTweens and could fire after
// StopCounting.
Tween& VisitorToastController::Own(Tween& tween) {
    return tween.SetTargetObject(Object());
}

void VisitorToastController::CancelTweens() {
    ZefTween::Cancel(Object());
}

void VisitorToastController::Schedule(int seconds) {
    Own(ZefTween::Delay(static_cast<float>(seconds))).SubscribeComplete({this, &VisitorToastController::Show});
}

void VisitorToastController::Show() {
    // Gives way to the restore offer, and doesn't promise a visitor when there is no ad to show;
    // it tries again after RETRY_SECONDS.
    if (restoreWing->IsActive() || !AdsManager::Instance().IsReadyRewardBased(AdsPlacement::VisitorToast)) {
        Schedule(RETRY_SECONDS);
        return;
    }
    const auto& visitors = GameService::Instance().VisitorTable;
    selectedVisitor = VisitorService::Gacha({visitors.begin(), visitors.end()});
    Analytics::Event("ShowVisitorToast");

    messageText->SetText("New visitors have appeared!");
    Object().SetActive(true);
    ShowButtons(true);
    ShowVisitor();
    ZefTween::Scale(Object(), {0, 0}, {1, 1}, POP_TIME).SetEase(EaseType::OutBack).InitialUpdate();
    Own(Countdown(hideCountingText, GameService::Constant().VisitorToastCloseTime.AsInt()))
        .SubscribeComplete({this, &VisitorToastController::Decline});
}

void VisitorToastController::ShowVisitor() {
    // The value runs from -1 to 1, and its absolute value makes the scale go there and back: 5 at
    // -1, 5.5 at -0.5, 6 at 0 and 5 again at 1. The negative x mirrors the picture.
    const auto pulse = [this](Vec4 value) {
        const float scale = std::lerp(VISITOR_PEAK_SCALE, VISITOR_SCALE, std::abs(value.x));
        visitorImage->Object().SetLocalScale({-scale, scale});
    };
    visitorImage->sprite = selectedVisitor->Resource().Walk.at(0);
    visitorImage->SetNativeSize();
    visitorImage->Object().SetLocalScale(Vec2{VISITOR_SCALE});
    Own(ZefTween::Value(-1, 1, 1)).SetRepeat(VISITOR_PULSE_REPEATS).SubscribeUpdate({this, pulse});
}

void VisitorToastController::ShowButtons(bool isShown) {
    adsButton->SetActive(isShown);
    closeButton->SetActive(isShown);
}

void VisitorToastController::Close() {
    ShowButtons(false);
    Decline();
}

// Reached by the close button and by the timeout. It doubles the start time kept in the constants,
// say from 60 to 120 seconds, so the next StartCounting waits longer; the repeat time stays as it
// is. The sum saturates, so repeated doubling can't overflow.
void VisitorToastController::Decline() {
    IntVariable& startTime = GameService::Constant().VisitorToastStartTime;
    startTime.SetAsInt(SaturatingAdd(startTime.AsInt(), startTime.AsInt()));
    // Has to come before HideAndRepeat, whose newly scheduled delay it would otherwise cancel.
    CancelTweens();
    HideAndRepeat();
}

void VisitorToastController::TakeVisitorByAds() {
    const auto onEnded = [this](AdsResult result) {
        if (result == AdsResult::Finished) {
            TakeVisitor();
        } else {
            EndWithMessage("Failed to invite visitors");
        }
    };
    // Stops the countdown, which could otherwise decline the offer while the ad is on.
    CancelTweens();
    // That may have cut the entrance short.
    Object().SetLocalScale({1, 1});
    // Takes the buttons away so that the offer can't be accepted or closed a second time.
    ShowButtons(false);
    AdsManager::Instance().ShowRewardBasedIfReady(AdsPlacement::VisitorToast, {this, onEnded});
}

void VisitorToastController::TakeVisitor() {
    confetti->Play(CONFETTI_TIME);
    SoundManager::Instance()->PlayClearSound();
    VisitorService::AddOne(*selectedVisitor);
    EndWithMessage("Successfully invited visitors!");
    Analytics::Event("TakeVisitorByToast",
                     {{"no", selectedVisitor->No.AsInt()}, {"type", selectedVisitor->Grade.AsString()}});
}

void VisitorToastController::EndWithMessage(std::string_view message) {
    // Replaces the offer's text in the same toast, which stays open for MESSAGE_TIME before it
    // shrinks.
    messageText->SetText(message);
    Own(ZefTween::Delay(MESSAGE_TIME)).SubscribeComplete({this, &VisitorToastController::HideAndRepeat});
}

// The wait for the next toast begins as this one starts to shrink, so a repeat time of 30 includes
// the 0.3 seconds of closing.
void VisitorToastController::HideAndRepeat() {
    Schedule(GameService::Constant().VisitorToastRepeatTime.AsInt());
    ZefTween::Scale(Object(), {1, 1}, {0, 0}, POP_TIME)
        .SetEase(EaseType::InBack)
        .SubscribeComplete({this, [this] { Object().SetActive(false); }});
}

} // namespace Kelmo
