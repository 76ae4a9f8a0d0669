#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Tween/TweenTracker.h"
#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

struct ExchangeRate {
    int dia;
    int gold;
};

/// Changes dia into gold. A `std::string` as its parameter is shown for a moment: the reason the player was sent here.
class ShopController : public Screen {
public:
    static constexpr ExchangeRate RATE_1{5, 20};
    static constexpr ExchangeRate RATE_2{50, 300};
    static constexpr ExchangeRate RATE_3{500, 4000};

    /// Opens over the current screen, to say that the player is short of dia.
    static void EnterForMoreDia();

    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;

    void BuyGold1() { Buy(RATE_1); }
    void BuyGold2() { Buy(RATE_2); }
    void BuyGold3() { Buy(RATE_3); }
    void MoveToBack();

    Ref<Image> MessageBack;
    Ref<Text> MessageText;

private:
    /// False, with nothing changed, when the player has too little dia.
    static bool exchange(int dia, int gold);
    static void Buy(ExchangeRate rate);
    void ShowMessage(const std::string& message);

    TweenTracker messageBoxTracker;
};

} // namespace Kelmo
