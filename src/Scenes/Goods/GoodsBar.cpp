/*
 * Builds the bar along the top of the canvas, with wells for three marks and two currencies, and
 * the manager of the goods that fly into it. The bar's controller gets the count texts, while the
 * flight manager also gets the currency icons, so the wells have to exist before it is filled in.
 * Bar and flights are siblings on the canvas, each sorted at a depth of its own.
 */
#include "Scenes/Goods/GoodsBar.h"

#include "Scenes/Kit/Buttons.h"
#include "Scripts/UI/Goods/GemEffectManager.h"
#include "Scripts/UI/Goods/GoodsDisplayManager.h"

namespace Kelmo {
namespace {

// At the smallest font size a mark's well holds four digits, and a currency's six.
constexpr float MARK_WIDTH = 110;
constexpr float CURRENCY_WIDTH = 140;
constexpr float WELL_HEIGHT = 50;
constexpr float ICON_SIZE = 40;
constexpr float GAP = 6;
constexpr float FLYING_SCALE = 0.75f;

struct Amount {
    NodeOf<Image> icon;
    NodeOf<Text> count;
};

Amount Well(Node row, std::string_view icon, float width) {
    const Node well = Pill(row, Theme::PLUM, {width, WELL_HEIGHT});
    // The left margin of 46 clears the icon, which spans 5 to 45. That leaves the count 56 units
    // in a mark's well and 86 in a currency's.
    const auto count = Label(well, {28, Colors::WHITE}).Named(std::string(icon)).Stretch(ICON_SIZE + 6, 0, 8, 0);
    count->style.Edit().wraps = false;
    // Half the well's height from the left edge is the centre of its round end, so the icon sits
    // concentric with it.
    return {Icon(well, icon, ICON_SIZE).Anchor(Corner::LEFT).At(WELL_HEIGHT / 2, 0), count};
}

// Fills in a gem on the given root and adds no children. The image takes no hits, so a gem in
// flight does not swallow taps.
void BuildGem(Node root) {
    auto& image = root.Add<Image>();
    image.takesHits = false;
    image.spriteScale = FLYING_SCALE;
    root.Add<GemController>().image = image;
}

} // namespace

void BuildGoodsBar(Node canvas) {
    // Solid, so that taps on the bar do not reach the screen behind it.
    const Node bar =
        Fill(canvas, Theme::INK).Named("GoodsBar").DockTop(Theme::GOODS_BAR_HEIGHT).Solid().Sorted(Depth::BARS);
    auto& goods = bar.Add<GoodsDisplayManager>();
    const Node content = Group(bar, "Content").Size(Theme::REFERENCE_SIZE.x - 2 * GAP, Theme::GOODS_BAR_HEIGHT);

    // The marks cover the logo while they are shown.
    const Node logo = Picture(content, "UI/logo").Pin(Corner::LEFT).At(16, 0);
    // Scales both sides by one factor to reach the well's height: a logo of 200 by 100 would
    // become 100 by 50.
    logo.Size(logo->Size() * (WELL_HEIGHT / logo->Size().y));
    // Three wells and two gaps make 342 units. The extra height lets the fill reach 3 units past
    // the wells above and below.
    const Node marks = Fill(content, Theme::INK).Size(3 * MARK_WIDTH + 2 * GAP, WELL_HEIGHT + GAP).Pin(Corner::LEFT);
    marks.Add<HorizontalLayoutGroup>().spacing = GAP;
    // The bar is first seen over the home screen, which offers no button.
    goods.artifactLayer = marks.Hidden();
    goods.starCount = Well(marks, "star", MARK_WIDTH).count;
    goods.crownCount = Well(marks, "crown", MARK_WIDTH).count;
    goods.wingCount = Well(marks, "wing", MARK_WIDTH).count;

    // Takes the width that the marks and one gap leave over, so the two groups cannot overlap.
    const auto purse = Row(content, GAP).Size(content->Size().x - marks->Size().x - GAP, WELL_HEIGHT);
    // The pin places the row itself, the alignment packs its children to the right. While the shop
    // button is hidden, the wells therefore move up to the edge.
    purse.Pin(Corner::RIGHT)->alignment = Corner::RIGHT;
    const Amount dia = Well(purse, "dia", CURRENCY_WIDTH);
    const Amount gold = Well(purse, "gold", CURRENCY_WIDTH);
    goods.diaCount = dia.count;
    goods.goldCount = gold.count;
    goods.shopButton = GlyphButton(purse, Face::Teal, "OpenShop", "plus", Theme::MIN_TAP_SIZE)
                           .Calls(goods, &GoodsDisplayManager::OpenShop)
                           .Hidden();

    Resources::RegisterTemplate(GemController::TEMPLATE_PATH, BuildGem);
    const auto flights = Make<GemEffectManager>(canvas, "GemEffectManager").Sorted(Depth::FLYING_GOODS);
    flights->gemIconhOnTop = dia.icon;
    flights->gemTextOnTop = dia.count;
    flights->goldIconhOnTop = gold.icon;
    flights->goldTextOnTop = gold.count;
}

} // namespace Kelmo
