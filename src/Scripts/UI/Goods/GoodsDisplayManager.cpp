/*
 * Binds the five labels to the game's amounts once, in `Awake`; after that, screens only switch
 * the bar between whole, reduced and hidden.
 */
#include "Scripts/UI/Goods/GoodsDisplayManager.h"

#include "Scripts/Data/GameService.h"
#include "Scripts/UI/Goods/ShopController.h"

namespace Kelmo {

void GoodsDisplayManager::Awake() {
    ClaimInstance();
    // The bar starts hidden, and appears when a screen calls `Enable` or `EnablePropertyOnly`.
    Disable();
    const GameService& game = GameService::Instance();
    binder.BindModelToController(game.StarCount, starCount, true);
    binder.BindModelToController(game.CrownCount, crownCount, true);
    binder.BindModelToController(game.WingCount, wingCount, true);
    binder.BindModelToController(GameService::Goods().Dia->Amount, diaCount, true);
    binder.BindModelToController(GameService::Goods().Gold->Amount, goldCount, true);
}

void GoodsDisplayManager::Show(bool isWhole) {
    Object().SetActive(true);
    shopButton->Object().SetActive(isWhole);
    artifactLayer->SetActive(isWhole);
}

// Does nothing when the exchange is already current, so a repeated tap does not replace it with
// itself.
void GoodsDisplayManager::OpenShop() {
    UIFlow& flow = UIFlow::Instance();
    if (!flow.GetUI<ShopController>().IsCurrent()) {
        flow.Replace<ShopController>(OpenMode::Change, CloseMode::Disable);
    }
}

} // namespace Kelmo
