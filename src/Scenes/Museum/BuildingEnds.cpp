/*
 * Builds the two rows that close the museum's table: the entrance, with sky above a street, and
 * the cellar, with a storeroom above the earth. EndScenery makes the row and its scenery group,
 * and the Add functions then fill that group from back to front. Things tied to the ground are
 * placed by fixed distances, while those in the sky and the earth are placed by shares of the
 * height.
 */
#include "Scenes/Museum/BuildingEnds.h"

#include "Scenes/Kit/Controls.h"
#include "Scenes/Museum/Scenery.h"
#include "Scripts/Data/Services/FloorDataSource.h"

namespace Kelmo {
namespace {

using namespace Scenery;

/// The colours in which the sky and the earth end.
constexpr Color ZENITH = Color::Hex(0x6fb9ec);
constexpr Color BEDROCK = Theme::INK;

constexpr float PAVEMENT_LINE = 44;
constexpr float CELLAR_HEIGHT = 320;
constexpr float FOOTING_HEIGHT = 76;

/// The scenery of an end row. Its colour goes on past the outer edge, for when the list is pulled beyond its end.
Node EndScenery(NodeOf<TableView> table, std::string identifier, Vec2 outerEdge, Color beyond) {
    const Node row = RowTemplate(table, Theme::REFERENCE_SIZE, std::move(identifier));
    const Node scenery = Group(row, "Scenery").Anchors(Corner::BOTTOM, Corner::TOP).Width(WIDTH);
    // The pivot is the opposite of the anchor, which puts the fill wholly outside the row. For the
    // top edge, anchor (0.5, 1) gives pivot (0.5, 0): the fill's foot rests on the row's top and
    // it rises one reference height from there.
    Fill(scenery, beyond).Size(WIDTH, Theme::REFERENCE_SIZE.y).Anchor(outerEdge).Pivot(Vec2{1} - outerEdge);
    return scenery;
}

/// At a share of the parent's height, so that a taller screen spreads things out.
NodeOf<Image> Scatter(Node parent, std::string_view path, float x, float share, float scale = 1) {
    // A negative scale mirrors the picture without turning it upside down: -0.9 becomes -0.9
    // across and 0.9 up. A share counts from the bottom, so 0.84 of a parent 1000 high is 840 up.
    return Picture(parent, path).Anchor({0.5f, share}).At(x, 0).Scale(scale, std::abs(scale));
}

void AddSky(Node scenery) {
    Picture(scenery, "Grounds/sky").Stretch();
    Scatter(scenery, "Grounds/sun", -230, 0.84f);
    Scatter(scenery, "Grounds/cloud", -150, 0.79f, 0.8f);
    Scatter(scenery, "Grounds/cloud", 290, 0.88f, -0.9f);
    Scatter(scenery, "Grounds/cloud", -340, 0.56f);
    Scatter(scenery, "Grounds/cloud", 330, 0.52f, -0.7f);
    Scatter(scenery, "Grounds/birds", -210, 0.66f, 0.8f);
    Scatter(scenery, "Grounds/balloon", 210, 0.73f);
}

void AddStreet(Node scenery) {
    Band(scenery, "Grounds/hills", Corner::BOTTOM, 270);
    // Spans 122 to 272, so it overlaps the foot of the hills at 270 by 2 and leaves no seam.
    Fill(scenery, Color::Hex(0x93cfa2)).Size(WIDTH, 150).Pin(Corner::BOTTOM).At(0, 122);
    Band(scenery, "Grounds/lawn", Corner::BOTTOM);
    for (const float side : {-1.0f, 1.0f}) {
        // The side also goes into the horizontal scale, so the left tree mirrors the right one.
        Prop(scenery, "Grounds/tree", side * 430, 96).Scale(side * 1.2f, 1.2f);
    }
    const Node facade = Prop(scenery, "Grounds/facade", 0, 62);
    Label(facade, {26, Theme::GOLD}, "museum_name").Width(320).At(0, -41);
    for (const float side : {-1.0f, 1.0f}) {
        Prop(scenery, "Grounds/street_lamp", side * 322, PAVEMENT_LINE + 8);
    }
}

void AddPassersBy(Node scenery) {
    const auto figure = [&](std::string_view path, float x, float y) {
        constexpr float DISTANT_SCALE = 4;
        // Figures left of the middle are mirrored, here those at -186 and -124.
        return PixelArt(scenery, path, DISTANT_SCALE).Pin(Corner::BOTTOM).At(x, y).Scale(x < 0 ? -1 : 1, 1);
    };
    figure("Curator/stand", 76, 122);
    figure("Visitors/visitor_03_stand", -186, PAVEMENT_LINE);
    figure("Visitors/visitor_01_walk_0", -124, PAVEMENT_LINE);
    figure("Visitors/visitor_08_stand", 196, PAVEMENT_LINE);
}

void AddStoreroom(Node scenery) {
    const auto room = Band(scenery, "Cellar/bricks", Corner::TOP).Height(CELLAR_HEIGHT);
    // Four vaults, with a pier in the middle of the screen.
    Band(room, "Cellar/vault", Corner::TOP).Width(4 * 360);
    // With four vaults of 360, the inner two span 0 to 360 on either side, so 180 hangs each
    // lantern in the middle of one.
    for (const float side : {-1.0f, 1.0f}) {
        Picture(room, "Cellar/lantern").Pin(Corner::TOP).At(side * 180, -16);
    }
    Prop(room, "Cellar/crates", -184, -2);
    Prop(room, "Cellar/easel", 176, -2).Scale(0.85f, 0.85f);
    // Starts where the room ends, CELLAR_HEIGHT below the top.
    Band(scenery, "Cellar/footing", Corner::TOP, -CELLAR_HEIGHT);
}

void AddEarth(Node scenery) {
    // Leaves the top 320 + 76 = 396 free for the storeroom and its footing. Change those heights
    // through their constants, or a gap opens between them.
    const Node earth = Picture(scenery, "Cellar/earth").Stretch(0, CELLAR_HEIGHT + FOOTING_HEIGHT, 0, 0);
    Picture(earth, "Cellar/pebbles").Stretch()->type = ImageType::Tiled;
    // Runs from the left edge to 358 left of the middle, whatever WIDTH is. It shares the mole's
    // 0.87, so the two stay level on a screen of any height.
    Fill(earth, Color::Hex(0x4a2f2e)).Size(WIDTH / 2 - 358, 76).Anchor({0, 0.87f}).Pivot(Corner::LEFT).At(0, 30);
    Scatter(earth, "Cellar/mole", -210, 0.87f);
    Scatter(earth, "Cellar/ammonite", 230, 0.86f, 0.9f);
    Scatter(earth, "Cellar/fossil", 50, 0.58f, 1.1f).Turn(4);
    Scatter(earth, "Cellar/ammonite", -280, 0.5f, -0.55f);
    Scatter(earth, "Cellar/treasure", -160, 0.27f).Turn(6);
    Scatter(earth, "Cellar/crystals", 210, 0.25f).Turn(-8);
}

} // namespace

void BuildEntranceRow(NodeOf<TableView> table) {
    const Node scenery = EndScenery(table, FloorDataSource::HEAD_ROW, Corner::TOP, ZENITH);
    AddSky(scenery);
    AddStreet(scenery);
    AddPassersBy(scenery);
}

void BuildCellarRow(NodeOf<TableView> table) {
    const Node scenery = EndScenery(table, FloorDataSource::BOTTOM_ROW, Corner::BOTTOM, BEDROCK);
    // The earth goes in first so that the storeroom is drawn over it.
    AddEarth(scenery);
    AddStoreroom(scenery);
}

} // namespace Kelmo
