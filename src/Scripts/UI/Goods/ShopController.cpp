/*
 * Each of the three buttons passes a fixed rate through `Buy` to `exchange`, which either moves
 * both amounts or refuses. Opening the screen shows the message if one was passed, takes over the
 * back key and cuts the goods bar down to dia and gold.
 */
#include "Scripts/UI/Goods/ShopController.h"

#include "Engine/Core/Saturating.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/UI/Goods/GoodsDisplayManager.h"
#include "Scripts/UI/Popups/ConfirmPopup.h"

namespace Kelmo {
namespace {

constexpr std::string_view NEED_MORE_DIA = "need_more_dia";
constexpr float POP_TIME = 0.3f;
constexpr float READING_TIME = 2;

} // namespace

void ShopController::EnterForMoreDia() {
    UIFlow::Instance().Enter<ShopController>(OpenMode::Change, TranslateManager::GetText(NEED_MORE_DIA));
}

void ShopController::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& parameter) {
    // The pointer form of the cast gives null instead of throwing when the parameter is empty or
    // of another type. A string literal would not match either: callers must pass a `std::string`.
    const auto* message = std::any_cast<std::string>(&parameter);
    MessageBack->Object().SetActive(message != nullptr);
    if (message) {
        ShowMessage(*message);
    }
    UIFlow::Instance().SetBackKeyAction({this, &ShopController::MoveToBack});
    GoodsDisplayManager::Instance().EnablePropertyOnly();
}

void ShopController::ShowMessage(const std::string& message) {
    SceneObject& box = MessageBack->Object();
    // Stops the sequence of an earlier message, which would otherwise go on scaling the same box.
    messageBoxTracker.Cancel();
    box.SetLocalScale({0, 0});
    MessageText->SetText(message);
    ZefTween::Sequance()
        .AddChild(ZefTween::Scale(box, {0, 0}, {1, 1}, POP_TIME).SetEase(EaseType::OutBack))
        .AddChild(ZefTween::Delay(READING_TIME))
        .AddChild(ZefTween::Scale(box, {1, 1}, {0, 0}, POP_TIME).SetEase(EaseType::InBack))
        .SetTracker(messageBoxTracker)
        .Play();
}

void ShopController::MoveToBack() {
    UIFlow::Instance().Back(CloseMode::Disable);
}

void ShopController::Buy(ExchangeRate rate) {
    if (!exchange(rate.dia, rate.gold)) {
        ConfirmPopup::Show(TranslateManager::GetText(NEED_MORE_DIA));
    }
}

bool ShopController::exchange(int dia, int gold) {
    const GoodsService& goods = GameService::Goods();
    if (goods.Dia->Amount.AsInt() < dia) {
        return false;
    }
    // Each notice saves the purse, so the gold goes in first: no file may hold the payment without it.
    goods.Gold->Amount.SetAsIntWithoutNotify(SaturatingAdd(goods.Gold->Amount.AsInt(), gold));
    goods.Dia->Amount.AddInt(-dia);
    // With 12 dia and 100 gold, `RATE_1` sets the gold to 120 silently and then the dia to 7. The
    // gold's own listeners hear of the change only here.
    goods.Gold->Amount.NotifyChanged();
    Analytics::Event("buyGold", {{"dia", dia}, {"gold", gold}});
    return true;
}

} // namespace Kelmo
