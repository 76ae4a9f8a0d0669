/*
 * Builds the template of a museum floor. BuildFloorRow puts a FloorController on a table row, has
 * the row report its creation and removal to it, and hands it the parts that it works with. The
 * helpers add these parts from back to front: room, furniture and title, then the pictures, the
 * crowd and the curator, then the columns, the banner and the lock. That order decides what covers
 * what.
 */
#include "Scenes/Museum/FloorRow.h"

#include "Engine/UI/Layout/ContentSizeFitter.h"
#include "Scenes/Kit/Controls.h"
#include "Scenes/Museum/Figures.h"
#include "Scenes/Museum/PictureCell.h"
#include "Scenes/Museum/Scenery.h"
#include "Scripts/Data/Services/FloorDataSource.h"

namespace Kelmo {
namespace {

using Floor = NodeOf<FloorController>;
using namespace Scenery;

constexpr int PICTURES_PER_FLOOR = 4;
constexpr Vec2 ROW_SIZE{Theme::REFERENCE_SIZE.x, 389};

void AddRoom(Floor floor, Node scenery) {
    // Stops at the top of the wainscot, so the paper inside it is not hidden behind the panelling.
    const Node wall = Fill(scenery, Theme::CREAM).Named("Wall").Stretch(0, 0, 0, WAINSCOT_TOP);
    // Tied to the left edge over the wall's full height, so a change of width extends it to the
    // right and the tiles keep their start.
    const auto paper = Fill(wall).Named("WallPaper").Anchors(Corner::BOTTOM_LEFT, Corner::TOP_LEFT).Pivot(Corner::LEFT);
    paper->type = ImageType::Tiled;
    floor->wallPaper = paper;
    Band(scenery, "Museum/cornice", Corner::TOP);
    Band(scenery, "Museum/wainscot", Corner::BOTTOM, FLOOR_TOP);
    Band(scenery, "Museum/floor", Corner::BOTTOM);
}

/// The ends are seen on wide screens, and from an outer picture.
void AddFurniture(Floor floor, Node scenery) {
    // The pennants and vases go into this group, which the controller holds, so they can be
    // handled together. The plants are added to the scenery itself and do not follow it.
    const Node hall = Group(scenery, "HallDecor").Stretch();
    floor->hallDecor = hall;
    for (const float side : {-1.0f, 1.0f}) {
        Prop(scenery, "Museum/plant", side * 404).Scale(side * 0.85f, 0.85f);

        Picture(hall, "Museum/pennant").At(side * 234, 70);
        Prop(hall, "Museum/vase", side * 234);
    }
}

/// On a screen wide enough to show it, visitors come and go behind these.
void AddColumns(Node scenery) {
    constexpr float HALF_WIDTH = 44;
    for (const float x : {-VisitorController::EDGE_X, VisitorController::EDGE_X}) {
        const Node column = Picture(scenery, "Museum/column").Anchors(Corner::BOTTOM, Corner::TOP);
        // Each column is 88 wide around the visitors' edge. Its foot is 5 below the walking line,
        // so it covers the feet of whoever passes behind.
        column->SetOffsets({x - HALF_WIDTH, WALKING_LINE - 5}, {x + HALF_WIDTH, 0});
    }
}

void AddTitle(Floor floor, Node scenery) {
    constexpr float HEIGHT = 34;
    constexpr float NUMBER_WIDTH = 68;
    const Node sign = Group(scenery, "Sign").Anchor(Corner::TOP).At(-344, -22);

    const auto back = Pill(sign, Theme::PAPER, {HEIGHT, HEIGHT}).Pivot(Corner::LEFT);
    // The plate grows with its title. The left padding keeps the text clear of the number pill,
    // which covers the first 68: a title 100 wide gives 78 + 100 + 16 = 194.
    back.Add<HorizontalLayoutGroup>().padding = {.left = NUMBER_WIDTH + 10, .right = 16};
    back.Add<ContentSizeFitter>().fitsWidth = true;
    const auto title = Label(back, {Theme::MIN_FONT_SIZE});
    // Without wrapping, the fitter takes the width of the whole title on one line.
    title->style.Edit().wraps = false;
    title.Add<ContentSizeFitter>().fitsWidth = true;
    floor->titleBack = back;
    floor->titleText = title;

    // Made after the plate, and from the same left end, so that it lies over the padding kept for
    // it.
    const Node number = Pill(sign, Theme::INK, {NUMBER_WIDTH, HEIGHT}).Pivot(Corner::LEFT);
    floor->floorNumberText = Label(number, {Theme::MIN_FONT_SIZE, Theme::GOLD}).Stretch();
}

NodeOf<EventBanner> Banner(Node scenery) {
    const auto ribbon = Picture(scenery, "Museum/ribbon").Width(560).Anchor(Corner::TOP).At(0, -30).Hidden();
    const NodeOf<EventBanner> banner = ribbon.Add<EventBanner>();
    banner->eventTitleBack = ribbon;
    banner->eventTitleText = Label(ribbon, Theme::TITLE).Tint(Colors::WHITE).Stretch(64, 14, 64, 30);
    // The icon spans -58 to -2 and the count 0 to 80, so the pair sits side by side below the
    // title.
    const auto reward = Icon(ribbon, "ticket", 56).Anchor(Corner::BOTTOM).At(-30, -16);
    banner->rewardIcon = reward;
    banner->rewardCountText = Label(ribbon, Theme::HEADING).Width(80).Anchor(Corner::BOTTOM).At(40, -16);
    return banner;
}

NodeOf<FloorLock> Lock(Node scenery) {
    const NodeOf<FloorLock> lock = Fill(scenery, Colors::BLACK.WithAlpha(0.6f)).Stretch().Hidden().Add<FloorLock>();
    const auto panel = Panel(lock, Colors::WHITE).Size(240, 88);
    // The inset of 5 leaves the white panel showing as a border.
    Panel(panel, Theme::INK).Stretch(5);
    lock->openConditionPanel = panel;
    lock->openConditionIcon = Icon(panel, "star", 52).At(-60, 0);
    lock->openConditionCountText = Label(panel, Theme::HEADING).Width(120).At(36, 0);
    lock->conditionStarColor = Theme::GOLD;
    lock->conditionAdsColor = Theme::CORAL;
    lock->conditionVipColor = Theme::CREAM;
    lock->conditionDiaColor = Theme::TEAL;
    return lock;
}

} // namespace

void BuildFloorRow(NodeOf<StageController> museum, Node canvas) {
    // The museum's table must already be set, as it is dereferenced here.
    const auto row = RowTemplate(*museum->table, ROW_SIZE, FloorDataSource::FLOOR_ROW);
    const Floor floor = row.Add<FloorController>();
    floor->tableView = museum->table;
    floor->stageController = museum;
    floor->canvas = canvas;
    row->OnCreateFunction.Wire({&*floor, &FloorController::OnCreate});
    row->OnRemoveFunction.Wire({&*floor, &FloorController::OnRemove});

    // A fixed height hung from the top keeps the scenery's layout when the row is taller than
    // ROW_SIZE.
    const Node scenery = Group(row, "Scenery").Size(WIDTH, ROW_SIZE.y).Pin(Corner::TOP);
    floor->rectTrasnform = scenery;
    AddRoom(floor, scenery);
    AddFurniture(floor, scenery);
    AddTitle(floor, scenery);

    const auto pictures = Row(scenery, 0).Stretch();
    pictures->stretchesChildren = true;
    for (int i = 0; i < PICTURES_PER_FLOOR; ++i) {
        // The row must list its cells in Cells as well as hold them as children of the layout.
        row->Cells.emplace_back(*PictureCell(pictures));
    }
    // Lowered by FEET_Y, so that the visitors' feet, not the crowd's origin, come to the walking
    // line.
    floor->crowd = Make<FloorCrowd>(scenery, "Crowd").Anchor(Corner::BOTTOM).At(0, WALKING_LINE - FloorCrowd::FEET_Y);
    floor->curator = Curator(scenery);
    // Added after the crowd and the curator, or they would walk in front of the columns.
    AddColumns(scenery);
    floor->banner = Banner(scenery);
    // Goes on after the banner and the columns so that its dark fill lies over them.
    floor->lock = Lock(scenery);
}

} // namespace Kelmo
