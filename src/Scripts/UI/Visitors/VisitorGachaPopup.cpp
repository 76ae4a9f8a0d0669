/*
 * Plays a draw from the fade to black until the visitor stands before the closed doors. OnOpenedUI
 * starts the fade, Appear shows the popup at full black, and Gacha picks the visitor, takes the
 * price and starts the arrival. OfferNextDraw then gives the buttons back, and a further call of
 * Gacha repeats the draw without the fade. The close button's visibility doubles as the state:
 * while it is hidden, Close does nothing.
 */
#include "Scripts/UI/Visitors/VisitorGachaPopup.h"

#include "Runtime/Analytics/Analytics.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/VisitorService.h"
#include "Scripts/UI/Goods/ShopController.h"
#include "Scripts/UI/Visitors/DrawPrice.h"
#include "Scripts/Util/DimmedManager.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo {
namespace {

constexpr float FADE_TIME = 0.3f;

constexpr Vec2 STRETCHED{0.9f, 1.1f};
constexpr float STRETCH_TIME = 0.3f;
constexpr float LANDING_TIME = 0.5f;

constexpr float DOOR_TRAVEL = 160;
constexpr float DOOR_TIME = 0.3f;

// Where the visitor stands, from the sill.
constexpr float INSIDE_Y = 30;
constexpr float OUTSIDE_Y = -150;
constexpr float WALK_TIME = 1;
constexpr float STEP_TIME = 0.1f;
// Ten steps of 0.1 seconds fill the one second of WALK_TIME. Change the three together, or the
// legs stop too early or too late.
constexpr int STEP_COUNT = 10;
constexpr size_t WALK_FRAMES = 4;

/// A normal draw may bring anyone.
std::vector<std::shared_ptr<VisitorValue>> CandidatesOf(VisitorGrade grade) {
    std::vector<std::shared_ptr<VisitorValue>> candidates;
    for (const auto& visitor : GameService::Instance().VisitorTable) {
        if (grade == VisitorGrade::Normal || visitor->Grade.AsEnum() == grade) {
            candidates.push_back(visitor);
        }
    }
    return candidates;
}

} // namespace

void VisitorGachaPopup::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& parameter) {
    // On the way back from a screen such as the shop, only the back key is restored. Going on
    // would fade again and start another draw that nobody asked for.
    if (UIFlow::Instance().IsReturning()) {
        UIFlow::Instance().SetBackKeyAction({this, &VisitorGachaPopup::Close});
        return;
    }
    if (!parameter.has_value()) {
        return;
    }
    if (const auto* grade = std::any_cast<VisitorGrade>(&parameter)) {
        mode = *grade;
    }
    IsHideGachaOnNotEnough = false;
    // Hidden until Appear runs at full black, so the popup does not show while the old screen is
    // still fading out.
    Object().SetActive(false);
    PutResultInside();

    DimmedManager& blocker = DimmedManager::Instance();
    // This request keeps input blocked through both fades, and the Disable at the end of the
    // sequence gives it back. Appear runs after 0.3 seconds, the draw after 0.6.
    blocker.Enable();
    ZefTween::Sequance()
        .AddChild(blocker.PlayAlphaTween(Colors::BLACK, 0, 1, FADE_TIME)
                      .SubscribeComplete({this, &VisitorGachaPopup::Appear}))
        .AddChild(blocker.PlayAlphaTween(Colors::BLACK, 1, 0, FADE_TIME))
        .SubscribeComplete({&blocker, &DimmedManager::Disable})
        .SubscribeComplete({this, &VisitorGachaPopup::Gacha})
        .Play();
}

OnCloseUIResult VisitorGachaPopup::OnClosedUI(IUIFlowObject* fromUI, Action<> /*finishCallback*/,
                                              const std::any& /*parameter*/) {
    // For the shop the binding is kept, so the price follows tickets gained there. OnOpenedUI
    // skips Appear on the return, and nothing else would bind it again.
    if (!IsAnyOf<ShopController>(fromUI)) {
        ticketBinder.ClearBinding();
    }
    return OnCloseUIResult::DoNotWait;
}

void VisitorGachaPopup::Appear() {
    Object().SetActive(true);
    // The grade may differ from that of the last opening, so the old binding goes before the
    // tickets of the present mode are bound.
    ticketBinder.ClearBinding();
    ticketBinder.BindModelToController(DrawPrice(mode).Tickets(), {this, &VisitorGachaPopup::ShowPrice}, true);
    HideButtons();
}

void VisitorGachaPopup::ShowPrice() {
    DrawPrice(mode).Show(*priceIcon, *priceText, *ticketBadge, *ticketCountText, TranslateManager::GetText("free"));
}

void VisitorGachaPopup::HideButtons() {
    gachaButton->Object().SetActive(false);
    closeButton->Object().SetActive(false);
}

void VisitorGachaPopup::PutResultInside() {
    resultImage->Object().SetParent(*inEvLayer, Keep::Local);
    resultImage->Object().SetAnchoredPosition({0, INSIDE_Y});
}

void VisitorGachaPopup::Gacha() {
    soundManager->PlayPutPieceSound();
    const DrawPrice price(mode);
    // Leaves for the shop before anything is drawn, paid or hidden.
    if (!price.CanPay()) {
        ShopController::EnterForMoreDia();
        return;
    }
    PutResultInside();
    HideButtons();
    // An empty action disarms the back key during the arrival; OfferNextDraw sets it to Close
    // again.
    UIFlow::Instance().SetBackKeyAction({});

    const auto visitor = VisitorService::Gacha(CandidatesOf(mode));
    // The visitor is recorded and the price taken before the animation starts, so neither depends
    // on its running to the end.
    VisitorService::AddOne(*visitor);
    price.Pay();
    PlayArrival(visitor->Resource().Walk);
    Analytics::Event("VisitorGacha", {{"IsSetup", TableService::IsSetup()}});
}

void VisitorGachaPopup::PlayArrival(const std::vector<SpritePtr>& walk) {
    resultImage->sprite = walk.at(0);
    resultImage->SetNativeSize();
    // The visitor starts as a black silhouette, and WalkOut raises the tint to white.
    resultImage->color = Colors::BLACK;

    // Runs once the doors are open. It moves the visitor from behind them to the front, so that
    // they do not cover it when they close.
    const auto stepOut = [this] { resultImage->Object().SetParent(*outEvLayer, Keep::Local); };
    // The parts play in turn: 1.1 seconds of bounce, 0.3 to open, 1 to walk and 0.3 to close, 2.7
    // in all before the buttons return.
    ZefTween::Sequance()
        .AddChild(Bounce())
        .AddChild(SlideDoors(0, DOOR_TRAVEL).SubscribeComplete({this, stepOut}))
        .AddChild(WalkOut(walk))
        .AddChild(SlideDoors(DOOR_TRAVEL, 0))
        .SubscribeComplete({soundManager, &SoundManager::PlayClearSound})
        .SubscribeComplete({this, &VisitorGachaPopup::OfferNextDraw})
        .Play();
}

Tween& VisitorGachaPopup::Bounce() const {
    return ZefTween::Sequance()
        .AddChild(ZefTween::Scale(ev, {1, 1}, STRETCHED, STRETCH_TIME).SetEase(EaseType::InOutQuad))
        .AddChild(ZefTween::Delay(STRETCH_TIME))
        .AddChild(ZefTween::Scale(ev, STRETCHED, {1, 1}, LANDING_TIME).SetEase(EaseType::OutBounce));
}

Tween& VisitorGachaPopup::SlideDoors(float from, float to) const {
    // The right door mirrors the left by negated values: opening takes the left from 0 to 160 and
    // the right from 0 to -160.
    return ZefTween::Spawn()
        .AddChild(ZefTween::MoveLocalX(leftDoor->Object(), from, to, DOOR_TIME).SetEase(EaseType::OutBounce))
        .AddChild(ZefTween::MoveLocalX(rightDoor->Object(), -from, -to, DOOR_TIME).SetEase(EaseType::OutBounce));
}

Tween& VisitorGachaPopup::WalkOut(const std::vector<SpritePtr>& walk) const {
    const auto move = [](Image& visitor, Vec4 y) { visitor.Object().SetAnchoredPosition({0, y.x}); };
    const auto brighten = [](Image& visitor, Vec4 light) { visitor.color = {light.x, light.x, light.x, 1}; };
    const auto step = [walk](Image& visitor, Tween& /*timer*/, int period) {
        // Period 9 shows frame 9 % 4 = 1. The list needs at least four frames, since `at` throws
        // on a shorter one when the step reaches the gap.
        visitor.sprite = walk.at(static_cast<size_t>(period) % WALK_FRAMES);
    };
    return ZefTween::Spawn()
        .AddChild(ZefTween::Value(INSIDE_Y, OUTSIDE_Y, WALK_TIME).SubscribeUpdate({resultImage, move}))
        .AddChild(ZefTween::Interval(STEP_TIME, STEP_COUNT).SubscribeRepeat({resultImage, step}))
        .AddChild(ZefTween::Value(0, 1, WALK_TIME).SubscribeUpdate({resultImage, brighten}));
}

void VisitorGachaPopup::OfferNextDraw() {
    // Unless the flag is set, the button appears even when the player cannot pay, and pressing it
    // then leads to the shop.
    gachaButton->Object().SetActive(!IsHideGachaOnNotEnough || DrawPrice(mode).CanPay());
    closeButton->Object().SetActive(true);
    UIFlow::Instance().SetBackKeyAction({this, &VisitorGachaPopup::Close});
}

void VisitorGachaPopup::Close() {
    if (closeButton->Object().IsActive()) {
        UIFlow::Instance().Back(CloseMode::Disable);
    }
}

} // namespace Kelmo
