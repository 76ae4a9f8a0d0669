/*
 * Works out what the next use of the button costs, shows it and takes the payment. A change of
 * either gold or owned hints ends in SetPriceTypeIcon, because the price depends on both.
 * SetPriceTypeIcon and BuyByGoods test the same conditions in the same order, so a change to one
 * has to be made in the other.
 */
#include "Scripts/Game/Hud/HintButtonController.h"

#include "Scripts/Data/GameService.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

IVariable& OwnedHints() {
    return GameService::Goods().Hint->Amount;
}

IVariable& Gold() {
    return GameService::Goods().Gold->Amount;
}

int Price() {
    return GameService::Constant().HintPriceGold.AsInt();
}

} // namespace

void HintButtonController::Awake() {
    binder.BindModelToController(Gold(), {this, [this] { SetPriceTypeIcon(Gold().AsInt()); }}, true);
    binder.BindModelToController(OwnedHints(), {this, [this] { SetBadgeCount(OwnedHints().AsInt()); }}, true);
}

void HintButtonController::ActiveIcon(bool isShown) {
    priceType->Object().SetActive(isShown);
    priceText->Object().SetActive(isShown);
}

void HintButtonController::SetBadgeCount(int count) {
    if (hintCountText) {
        hintCountText->SetText(count > 0 ? std::to_string(count) : "!");
    }
    SetPriceTypeIcon(Gold().AsInt());
}

void HintButtonController::SetPriceTypeIcon(int gold) {
    const ResourceManager& resources = ResourceManager::Instance();
    const bool ownsHint = OwnedHints().AsInt() > 0;
    // With no hint owned and a price of 100, 100 gold shows the gold icon and the price, 99 the ad
    // icon and no text.
    const bool paysGold = !ownsHint && gold >= Price();
    priceType->sprite = ownsHint ? resources.IconVIP : paysGold ? resources.IconGold : resources.IconAds;
    priceText->SetText(paysGold ? std::to_string(Price()) : "");
}

// False means that nothing was taken, so the caller can turn to an ad.
bool HintButtonController::BuyByGoods() {
    if (OwnedHints().AsInt() > 0) {
        GameService::Goods().AddHint(-1);
        return true;
    }
    if (Gold().AsInt() >= Price()) {
        GameService::Goods().Gold->Amount.AddInt(-Price());
        return true;
    }
    return false;
}

} // namespace Kelmo
