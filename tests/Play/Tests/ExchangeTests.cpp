/*
 * Spends dia in the exchange and watches the goods bar. The exchange tests go there from the
 * museum or a picture's popup and check the way back as well as the saved purse. The bar tests set
 * amounts directly, to see that large ones fit and that the count rises in step with the flying
 * icons.
 */
#include "Play/Tests/PurseTest.h"
#include "Scripts/UI/Goods/GemEffectManager.h"
#include "Scripts/UI/Goods/GoodsDisplayManager.h"
#include "Scripts/UI/Museum/StageController.h"

namespace Kelmo {
namespace {

using Exchange = PurseTest;
using GoodsBar = PurseTest;

TEST_F(Exchange, SellsGoldAtEachRateUntilTheDiaAreGone) {
    LaunchWith({.dia = 555});
    TapTo("OpenShop", "ShopController");
    // The three offers together cost exactly the 555 dia and yield 4320 gold, so the next purchase
    // must be refused.
    for (const char* offer : {"BuyGold3", "BuyGold2", "BuyGold1"}) {
        TapTo(offer, "ShopController");
    }
    EXPECT_TRUE(Player::Sees("4320"));

    TapTo("BuyGold1", "ConfirmPopup");
    EXPECT_TRUE(Player::Sees("more diamonds"));
    BackTo("ShopController");
    BackTo("StageController");
    EXPECT_EQ(Saved(), (Purse{.gold = 4320}));
}

TEST_F(Exchange, LeadsFromAPicturePopupBackToAnUnzoomedMuseum) {
    LaunchWith({});
    const StageController& museum = UIFlow::Instance().GetUI<StageController>();
    TapTo("StartStage", "GradePopup");
    TapTo("OpenShop", "ShopController");
    EXPECT_FALSE(museum.IsLive());
    BackTo("StageController");
    // Opening the picture zoomed the museum in; returning from the exchange skips the popup and
    // must undo the zoom.
    EXPECT_EQ(museum.table->Object().LocalScale(), Vec2(1));
    EXPECT_TRUE(Player::CanTap("MoveToShop"));
}

TEST_F(GoodsBar, FitsLargeAmounts) {
    LaunchWith({.dia = 88888, .gold = 888888});
    const GoodsDisplayManager& bar = GoodsDisplayManager::Instance();
    GameService::Instance().StarCount.SetAsInt(8888);
    // Gives the bar a chance to show the new star count before the texts are measured.
    RunFrames();
    for (const Ref<Text>& amount : {bar.starCount, bar.diaCount, bar.goldCount}) {
        EXPECT_FALSE(amount->Overflows()) << amount->GetText();
    }
}

TEST_F(GoodsBar, CountsUpAsPooledIconsLand) {
    LaunchWith({.gold = 7});
    GemEffectManager& flights = GemEffectManager::Instance();
    std::vector<std::string> shown;
    // Going from 7 to 10 sends three icons, the second 10 changes nothing, and 12 sends two.
    for (const int amount : {10, 10, 12}) {
        // The bar is not notified, so its text can only change through the flight.
        GameService::Goods().Gold->Amount.SetAsIntWithoutNotify(amount);
        const TweenTracker flight(flights.TakeGoldSyncAllToTopUI({0, 0}, {100, 100}, 800));
        RunUntil([&] {
            shown.push_back(flights.goldTextOnTop->GetText());
            return flight.IsComplete();
        });
    }
    // The text was noted on each poll, so runs of equal values are reduced to one.
    shown.erase(std::ranges::unique(shown).begin(), shown.end());
    EXPECT_THAT(shown, testing::ElementsAre("7", "8", "9", "10", "11", "12"));
    // The largest flight needed three icons, and the last one used two of these again.
    EXPECT_EQ(flights.Object().ChildCount(), 3);
    EXPECT_THAT(Sight::Live<GemController>(), testing::IsEmpty());
    EXPECT_EQ(Saved().gold, 12);
}

} // namespace
} // namespace Kelmo
