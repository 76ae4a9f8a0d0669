/*
 * Builds the page on which dia is traded for gold: a banner on top and three offers under it,
 * lined up in one column. The controller comes first, because the banner stores its message nodes
 * in it and each offer's button is wired to one of its methods. The amounts shown are read from
 * the controller's rate constants, so a changed rate needs no edit here.
 */
#include "Scenes/Goods/Exchange.h"

#include "Scenes/Kit/Page.h"
#include "Scripts/UI/Goods/ShopController.h"
#include "Scripts/UI/Visitors/VisitorCardController.h"

namespace Kelmo {
namespace {

// Shared by the banner and the offer cards, so that their edges line up in the column.
constexpr float CARD_WIDTH = 648;

/// A message pops up over it.
void AddBanner(ShopController& shop, Node column) {
    const Node banner = Panel(column, Theme::INK, Shape::RoundLarge).Size(CARD_WIDTH, 220);
    const auto sparkle = Make<VipDiaController>(banner, "SparklingDia").At(-204, 0);
    sparkle->diaLight = Panel(sparkle, Colors::WHITE, Shape::Circle).Size(190, 190);
    Picture(sparkle, "Cards/rays").Size(200, 200).Tint(Colors::WHITE.WithAlpha(0.4f));
    sparkle->diaImage = Picture(sparkle, "SparklingDia/dia_0").Size(128, 128);
    // Both texts span x from -90 to 300, which clears the rays ending at -104 and stays inside the
    // banner's right edge at 324.
    Label(banner, Theme::HEADING, "exchange_heading").Tint(Theme::GOLD).Width(390).AlignLeft().At(105, 44);
    Label(banner, Theme::CAPTION, "exchange_hint").Tint(Theme::PAPER).Size(390, 100).AlignLeft().At(105, -32);

    // Added after the banner's other children and stretched to its full size, so that it covers
    // them. Its dia sits at the same -204 as the sparkling one.
    const auto message = Panel(banner, Theme::CORAL, Shape::RoundLarge).Stretch();
    Icon(message, "dia", 128).At(-204, 0);
    shop.MessageBack = message;
    // Without a translation id the label carries no translation component, and its text is left to
    // the script.
    shop.MessageText = Label(message, Theme::TITLE).Tint(Colors::WHITE).AlignLeft().Size(390, 180).At(105, 0);
}

/// Gives the button, which bears the price.
ButtonNode Offer(Node column, std::string name, std::string_view picture, ExchangeRate rate) {
    const Node card = Picture(column, "UI/dialog").Size(CARD_WIDTH, 200);
    // Keeps out of the bottom 8 units, so everything placed here centres 4 units above the middle
    // of the card.
    const Node content = ContentOf(card);
    Picture(content, picture).At(-224, 0);
    Icon(content, "gold", 52).At(-96, 0);
    Label(content, Theme::TITLE).Says(std::to_string(rate.gold)).Width(150).AlignLeft().At(14, 0);

    const ButtonNode button = BlankButton(content, Face::Teal, std::move(name)).Size(196, 92).At(198, 0);
    const Node face = ContentOf(button);
    Icon(face, "dia", 52).At(-48, 0);
    Label(face, Theme::HEADING).Says(std::to_string(rate.dia)).Tint(InkOn(Face::Teal)).Width(100).At(30, 0);
    return button;
}

} // namespace

void BuildExchangeScreen(Node canvas) {
    using Shop = ShopController;
    const auto shop = ScreenRoot<Shop>(canvas, Depth::PAGE);
    const auto [body, close] = Page(shop, "exchange_title", "MoveToBack", Theme::GOODS_BAR_HEIGHT);
    close.Calls(*shop, &Shop::MoveToBack);

    const Node column = Column(body, 24).Stretch(0, 20, 0, 0);
    AddBanner(*shop, column);
    // The name, the rate and the handler of an offer belong together: the name must match the
    // handler for play scripts, and the rate is what the player reads as the price.
    Offer(column, "BuyGold1", "Exchange/coins", Shop::RATE_1).Calls(*shop, &Shop::BuyGold1);
    Offer(column, "BuyGold2", "Exchange/purse", Shop::RATE_2).Calls(*shop, &Shop::BuyGold2);
    Offer(column, "BuyGold3", "Exchange/chest", Shop::RATE_3).Calls(*shop, &Shop::BuyGold3);
}

} // namespace Kelmo
