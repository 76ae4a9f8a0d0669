/*
 * Plays the hint button and checks what a hint costs, what it puts on the board and what the
 * button then shows. Goods are written into the saves before the launch, so the game opens with
 * them. The effect is then read from the pieces left in the picker, the screen on show and the
 * goods that remain.
 */
#include "Play/Tests/Hud/HudTest.h"
#include "Scripts/Game/Hud/HintButtonController.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

class HintButtonTest : public HudTest {
protected:
    void GiveGoods(int hints, int gold) {
        EditSaves([=] {
            GameService::Goods().Hint->Amount.SetAsInt(hints);
            GameService::Goods().Gold->Amount.SetAsInt(gold);
        });
    }

    void TakeHint() {
        player.Tap("OnClickedHintButton");
        player.Idle();
    }

    static void ExpectPrice(std::string_view badge, const SpritePtr& icon, std::string_view price) {
        EXPECT_EQ(Hud().hintButton->hintCountText->GetText(), badge);
        EXPECT_EQ(Hud().hintButton->priceType->sprite, icon);
        EXPECT_EQ(Hud().hintButton->priceText->GetText(), price);
    }
};

TEST_F(HintButtonTest, AHintCostsATicketThenGoldThenAnAdAndThenGivesWayToTheSkip) {
    GiveGoods(1, 25);
    LaunchGame(5);
    const ResourceManager& resources = ResourceManager::Instance();
    ExpectPrice("1", resources.IconVIP, "");
    TakeHint();
    // Hints grow within one game: this one puts 1 piece (10 to 9), the next 2 (9 to 7), the last 3
    // (7 to 4).
    EXPECT_EQ(WaitingPieces(), 9);

    ExpectPrice("!", resources.IconGold, "20");
    TakeHint();
    EXPECT_EQ(WaitingPieces(), 7);

    ExpectPrice("!", resources.IconAds, "");
    // No wait for idle here, because the ad has to stay open: neither the back key nor an
    // application pause may close it or earn the hint.
    player.Tap("OnClickedHintButton");
    RunSeconds(10);
    player.Back();
    PauseApplication();
    EXPECT_EQ(WaitingPieces(), 7);
    WatchAd();
    player.Idle();
    EXPECT_EQ(Sight::ScreenName(), "GameManager");
    EXPECT_EQ(WaitingPieces(), 4);

    EXPECT_FALSE(Player::CanTap("OnClickedHintButton"));
    player.Tap("OnClickedSkipButton");
    WatchAd();
    RunUntil([] { return Game().IsCleared(); });

    // The relaunch reads the goods back from the saves: 1 - 1 = 0 tickets and 25 - 20 = 5 gold.
    Launch();
    EXPECT_EQ(GameService::Goods().Hint->Amount.AsInt(), 0);
    EXPECT_EQ(GameService::Goods().Gold->Amount.AsInt(), 5);
}

TEST_F(HintButtonTest, ABeginnerPaysNothing) {
    GiveGoods(1, 25);
    LaunchGame(3);
    EXPECT_FALSE(Hud().hintButton->priceType->Object().IsActive());
    TakeHint();
    EXPECT_EQ(WaitingPieces(), 9);
    EXPECT_EQ(GameService::Goods().Hint->Amount.AsInt(), 1);
}

TEST_F(HintButtonTest, WithoutAnAdANoticeSaysSoAndTheGameGoesOn) {
    GiveGoods(0, 0);
    SetRemoteConfig(R"({"LocalAdsRvRate": -1})");
    // Without tickets or gold an ad is the only price left.
    LaunchGame(5);
    AdsManager::Instance().SetLastAdsPlatform({});
    TakeHint();
    EXPECT_EQ(Sight::ScreenName(), "ConfirmPopup");
    player.Tap("OnClickedConfirm");
    player.WaitForScreen("GameManager");
    EXPECT_EQ(WaitingPieces(), 10);
}

TEST_F(HintButtonTest, OnABigPictureEveryButtonHasRoomAndASolvedWindowAsksToMoveOn) {
    GiveGoods(9, 0);
    LaunchGame(12, 4, 0);
    Hud().skipButton->Object().SetActive(true);
    RunFrames();
    std::vector<Sight::Item> buttons = Sight::Buttons();
    for (const auto& button : buttons) {
        const auto overlaps = [&](const Sight::Item& other) { return other.rect.Overlaps(button.rect); };
        // The count includes the button itself, so 1 means that it overlaps no other.
        EXPECT_EQ(std::ranges::count_if(buttons, overlaps), 1) << button.name;
    }

    player.Tap("OnClickedSkipButton");
    player.Idle();
    TakeHint();
    EXPECT_EQ(Sight::ScreenName(), "ConfirmPopup");
    // The skip and the hint together took one ticket, 9 - 1 = 8.
    EXPECT_EQ(GameService::Goods().Hint->Amount.AsInt(), 8);
}

} // namespace
} // namespace Kelmo
