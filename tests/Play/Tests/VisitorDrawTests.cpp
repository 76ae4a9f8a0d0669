/*
 * Draws visitors in the collection screen and checks what they cost, who is kept and where the
 * player lands. A test launches with a given purse, opens the collection and draws either from
 * there or again from the popup. Balances are compared as whole purses, so a charge to the wrong
 * currency shows up too.
 */
#include "Play/Tests/PurseTest.h"
#include "Scripts/UI/Visitors/VisitorCardController.h"
#include "Scripts/UI/Visitors/VisitorGachaPopup.h"

namespace Kelmo {
namespace {

struct VisitorDraw : PurseTest {
    void OpenCollectionWith(Purse purse) {
        LaunchWith(purse);
        TapTo("MoveToVisitorCollection", "VisitorCollectionController");
    }

    // A Close button that can be tapped is the sign that the visitor has been shown and the draw
    // is over.
    void Draw(std::string_view button) {
        player.TapWhenShown(button);
        RunUntil([] { return Player::CanTap("Close"); }, "the visitor");
    }

    // Adds up the counts of the rows, so a visitor who came twice counts as two. Without a grade
    // the condition is true at once and the visitor's record is not looked up.
    static int Collected(std::optional<VisitorGrade> grade = {}) {
        int count = 0;
        for (const auto& row : GameService::Instance().VisitorEntity) {
            count += !grade || row->VisitorNo.Record()->Grade.AsEnum() == grade ? row->Count.AsInt() : 0;
        }
        return count;
    }
};

TEST_F(VisitorDraw, SpendsTheTicketBeforeDiaAndKeepsWhoCame) {
    OpenCollectionWith({.dia = 1000, .tickets = 1});
    EXPECT_TRUE(Player::Sees("Free"));
    Draw("OpenNormalGacha");
    // The ticket paid for this draw, so the diamonds are untouched and the popup now quotes 15 for
    // the next one.
    EXPECT_EQ(Held(), (Purse{.dia = 1000}));
    EXPECT_EQ(Sight::Live<VisitorGachaPopup>().at(0)->priceText->GetText(), "15");

    // A plain tap rather than `Draw`, because the back button has to be pressed while the draw is
    // still running. The popup must stay, and the draw is paid once: 1000 - 15 = 985.
    player.Tap("Gacha");
    RunSeconds(1);
    player.Back();
    EXPECT_EQ(Sight::ScreenName(), "VisitorGachaPopup");
    TapTo("Close", "VisitorCollectionController");
    EXPECT_FALSE(Player::Sees("Free"));
    EXPECT_EQ(Saved(), (Purse{.dia = 985}));
    EXPECT_EQ(Collected(), 2);
}

TEST_F(VisitorDraw, VipDrawsBringOnlyVipsWhoseCardsTurnFromGreyToColour) {
    OpenCollectionWith({.dia = 300, .vipTickets = 1});
    Draw("OpenVIPGacha");
    // The ticket covered the first draw, and these three take 100 diamonds each, which empties the
    // purse of 300.
    for (int i = 0; i < 3; ++i) {
        Draw("Gacha");
    }
    EXPECT_EQ(Collected(VisitorGrade::VIP), 4);
    EXPECT_EQ(Held(), Purse{});

    BackTo("VisitorCollectionController");
    Drag({360, 320}, {360, 1080});
    RunSeconds(2);
    EXPECT_EQ(Sight::Live<VipCardController>().size(), 6u);
    int shownCount = 0;
    for (const VisitorCardController* card : Sight::Live<VisitorCardController>()) {
        const int count = std::stoi(card->countText->GetText());
        EXPECT_EQ(card->visitorImage->material, count > 0 ? Material::None : Material::Grey);
        EXPECT_EQ(card->badge->IsActive(), count > 0);
        shownCount += count;
    }
    // Repeats raise the number on one card, so the sum of the numbers has to match the four draws,
    // not the count of coloured cards.
    EXPECT_EQ(shownCount, 4);
}

TEST_F(VisitorDraw, SendsAPoorPlayerToTheExchangeAndTakesThemBackWithoutDrawing) {
    // 14 is one short of a normal draw, and the ticket is of the normal kind, so it cannot pay for
    // a VIP draw.
    OpenCollectionWith({.dia = 14, .tickets = 1});
    TapTo("OpenVIPGacha", "ShopController");
    EXPECT_TRUE(Player::Sees("more diamonds"));
    BackTo("VisitorCollectionController");

    Draw("OpenNormalGacha");
    TapTo("Gacha", "ShopController");
    EXPECT_FALSE(Player::CanTap("OpenNormalGacha"));
    BackTo("VisitorGachaPopup");
    BackTo("VisitorCollectionController");
    EXPECT_EQ(Held(), (Purse{.dia = 14}));
    EXPECT_EQ(Collected(), 1);
}

TEST_F(VisitorDraw, OffersNoDrawThatCannotBePaidWhenItsOpenerSaysSo) {
    OpenCollectionWith({.tickets = 2});
    player.Tap("OpenNormalGacha");
    // Set while the first draw is under way, as the popup has to be open before it can be reached.
    // The second ticket still pays for one more draw; after that nothing is left and the button
    // must be gone.
    UIFlow::Instance().GetUI<VisitorGachaPopup>().IsHideGachaOnNotEnough = true;
    Draw("Gacha");
    EXPECT_FALSE(Player::CanTap("Gacha"));
}

TEST_F(VisitorDraw, IsNotLeftBeneathAScreenOfTheMenuBar) {
    OpenCollectionWith({.tickets = 1, .vipTickets = 1});
    Draw("OpenNormalGacha");
    TapTo("Gacha", "ShopController");
    TapTo("OpenSettingPopup", "SettingPopup");
    BackTo("StageController");
    // Going back from the settings leads to the museum, and the collection opened earlier must not
    // live on underneath.
    EXPECT_THAT(Sight::Live<VisitorCardController>(), testing::IsEmpty());
    EXPECT_EQ(Collected(), 1);

    TapTo("MoveToVisitorCollection", "VisitorCollectionController");
    Draw("OpenVIPGacha");
    EXPECT_EQ(Collected(), 2);
}

} // namespace
} // namespace Kelmo
