/*
 * Builds the visitor collection page: a scrolling table of cards over a fixed tray with the two
 * draw buttons. The table gets one row template with four cells, each linked back to the
 * collection, while the cards themselves come from two separate templates. The builders fill in
 * the collection's references and bind the buttons to its methods.
 */
#include "Scenes/Visitors/Collection.h"

#include "Scenes/Kit/Controls.h"
#include "Scenes/Kit/Page.h"
#include "Scenes/Visitors/DrawButton.h"
#include "Scripts/UI/Visitors/VisitorCellController.h"
#include "Scripts/UI/Visitors/VisitorCollectionController.h"

namespace Kelmo {
namespace {

using Collection = VisitorCollectionController;

constexpr int CARDS_IN_ROW = 4;
constexpr Vec2 CELL_SIZE{174, 234};
// Used twice: as the height of the tray and as the space the card list leaves free at the bottom,
// so the last row is not hidden behind the tray.
constexpr float TRAY_HEIGHT = 172;
constexpr float FIGURE_Y = 14;

/// Adds what all cards have, in front of what the background has been given.
Node FinishCard(NodeOf<Image> background, VisitorCardController& card) {
    // The visitor picture gets its scale here but no sprite, and the count no text, as a template
    // stands for no particular visitor.
    card.visitorBackground = background;
    card.visitorImage = Fill(background).At(0, FIGURE_Y);
    card.visitorImage->spriteScale = Theme::FIGURE_SCALE;
    card.countText = Label(background, Theme::BODY).Width(130).At(0, -80);
    const Node badge = Panel(background, Theme::TEAL, Shape::Circle).Size(40, 40).Anchor(Corner::TOP_RIGHT);
    Glyph(badge, "check", 26);
    card.badge = badge.At(-16, -16);
    return background;
}

Node NormalCard(Node templates) {
    const auto background = Picture(templates, "Cards/normal");
    return FinishCard(background, background.Add<VisitorCardController>());
}

// The halo, rays and gem are added before the common parts, so that the figure stands in front of
// the light. The light sits 14 above the figure's own position.
Node VipCard(Node templates) {
    const auto background = Picture(templates, "Cards/vip");
    auto& card = background.Add<VipCardController>();
    card.backLight = Picture(background, "Cards/halo").At(0, FIGURE_Y + 14);
    card.vipLight = Picture(background, "Cards/rays").At(0, FIGURE_Y + 14);
    card.diaImage = Picture(background, "SparklingDia/dia_0").Size(44, 44).Anchor(Corner::TOP_LEFT).At(22, -20);
    // This must come last, since what it adds is drawn over what is already there.
    return FinishCard(background, card);
}

void AddCardTable(Collection& collection, Node body) {
    // The group ends above the tray.
    const TableParts list = Table(Group(body, "Cards").Stretch(0, 0, 0, TRAY_HEIGHT), Axis::Vertical);
    list.content->padding = {.top = 32, .bottom = 12};
    const Node row = RowTemplate(list.table, {Theme::REFERENCE_SIZE.x, CELL_SIZE.y});
    for (int column = 0; column < CARDS_IN_ROW; ++column) {
        // Centres the four cells on the row: columns 0 to 3 land at -261, -87, 87 and 261. The 1.5
        // is half of the last column's number, so it has to change together with CARDS_IN_ROW.
        const Node cell = Cell(row, CELL_SIZE).At((static_cast<float>(column) - 1.5f) * CELL_SIZE.x, 0);
        auto& holder = cell.Add<VisitorCellController>();
        holder.collectionController = collection;
        holder.cardLayer = cell;
    }
    collection.table = list.table;

    // Hiding the group keeps the templates out of view without hiding either card itself.
    const Node templates = Group(body, "CardTemplates").Hidden();
    collection.NormalCardTemplate = NormalCard(templates);
    collection.VipCardTemplate = VipCard(templates);
}

void AddDrawTray(Collection& collection, Node body) {
    // Solid, so that taps between the buttons do not reach what lies behind.
    const Node tray = Fill(body, Theme::SAND).DockBottom(TRAY_HEIGHT).Solid();
    const DrawButtonParts normal = DrawButton(tray, Face::Teal, "OpenNormalGacha", "draw_normal");
    // At 320 wide, the buttons at -174 and 174 leave 28 between them.
    normal.button.At(-174, -2).Calls(collection, &Collection::OpenNormalGacha);
    collection.normalGachaIcon = normal.icon;
    collection.normalGachaPrice = normal.price;
    collection.normalGachaBadge = normal.tickets.disc;
    collection.normalGachaTicketCount = normal.tickets.count;

    const DrawButtonParts vip = DrawButton(tray, Face::Gold, "OpenVIPGacha", "draw_vip");
    vip.button.At(174, -2).Calls(collection, &Collection::OpenVIPGacha);
    collection.vipGachaIcon = vip.icon;
    collection.vipGachaPrice = vip.price;
    collection.vipGachaBadge = vip.tickets.disc;
    collection.vipGachaTicketCount = vip.tickets.count;
}

} // namespace

void BuildVisitorCollection(Node canvas) {
    const auto collection = ScreenRoot<Collection>(canvas, Depth::PAGE);
    // The goods bar's height is passed on so that the page leaves the bar in view.
    const auto [body, close] = Page(collection, "collection_title", "MoveToBack", Theme::GOODS_BAR_HEIGHT);
    close.Calls(*collection, &Collection::MoveToBack);
    AddCardTable(*collection, body);
    AddDrawTray(*collection, body);
}

} // namespace Kelmo
