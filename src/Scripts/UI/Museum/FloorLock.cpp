/*
 * Fills the plaque of a locked floor with one condition: the automatic one if the floor has it,
 * otherwise the price.
 */
#include "Scripts/UI/Museum/FloorLock.h"

#include "Scripts/Data/GameService.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {

void FloorLock::setOpenCondition(const FloorValue& floor) {
    Object().SetActive(!GameService::Constant().OpenAllStage.AsBool());
    // A floor with both kinds of condition shows only this one, in the star colour; the price
    // below is never reached.
    if (const GoodsType progress = floor.AutoOpenType.AsEnum(); progress != GoodsType::None) {
        ShowCondition(progress, floor.AutoOpenCount.AsInt());
        SetTint(conditionStarColor);
        return;
    }
    const GoodsType price = floor.BuyOpenType.AsEnum();
    if (price == GoodsType::None) {
        return;
    }
    ShowCondition(price, floor.BuyOpenCount.AsInt());
    switch (price) {
    case GoodsType::RV: return SetTint(conditionAdsColor);
    case GoodsType::Always: return SetTint(conditionVipColor);
    case GoodsType::Dia: return SetTint(conditionDiaColor);
    default: openConditionPanel->color = Colors::WHITE;
    }
}

void FloorLock::ShowCondition(GoodsType type, int count) const {
    openConditionIcon->sprite = ResourceManager::Instance().GetGoodsIconSprite(type);
    openConditionCountText->SetText(std::to_string(count));
    // These two types show no number. The text is switched both ways, so a plaque that is filled
    // again can get its number back.
    openConditionCountText->Object().SetActive(type != GoodsType::RV && type != GoodsType::Always);
}

void FloorLock::SetTint(Color color) const {
    openConditionPanel->color = color;
    openConditionCountText->color = color;
}

} // namespace Kelmo
