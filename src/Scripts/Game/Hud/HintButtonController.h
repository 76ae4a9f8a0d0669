#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Runtime/DB/ModelBinder.h"

namespace Kelmo {

/// The hint or the skip button. It shows what the next use would cost: an owned hint, else gold, else an ad.
class HintButtonController : public Component {
public:
    /// Shows or hides the price.
    void ActiveIcon(bool isShown);
    void SetInteractable(bool interactable) { button->SetInteractable(interactable); }
    void SetBadgeCount(int count);
    void SetPriceTypeIcon(int gold);

    /// Pays with an owned hint, else with gold; false when the player can do neither.
    static bool BuyByGoods();

    /// Optional.
    Ref<Text> hintCountText;
    Ref<Text> priceText;
    Ref<Image> priceType;
    Ref<Button> button;

protected:
    void Awake() override;

private:
    ModelBinder binder;
};

} // namespace Kelmo
