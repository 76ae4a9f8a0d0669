#include "Scenes/Museum/PictureCell.h"

#include "Scenes/Kit/Buttons.h"
#include "Scenes/Kit/Controls.h"
#include "Scenes/Museum/Artwork.h"
#include "Scenes/Museum/Scenery.h"
#include "Scripts/UI/Museum/StageController.h"

namespace Kelmo {
namespace {

using View = NodeOf<StageCellController>;

constexpr float CELL_WIDTH = 172;
/// How far above the middle of the floor a picture's centre hangs.
constexpr float HANGING_HEIGHT = 46;
constexpr int MAX_MARKS = 3;
constexpr float MARK_SIZE = 32;

/// The lamp grows with the picture, and so does its distance from the frame. Gives the light that it casts.
Node PictureLight(Node mount) {
    constexpr float LAMP_ANCHOR = 1.1f;
    const auto beam = Picture(mount, "Museum/beam").Anchors({-0.14f, 0}, {1.14f, LAMP_ANCHOR});
    beam.Object().SetOffsets({0, 0}, {0, 4});
    const auto lamp = Picture(mount, "Museum/lamp").Anchors({0.28f, LAMP_ANCHOR}, {0.72f, LAMP_ANCHOR});
    lamp.Object().SetOffsets({0, 0}, {0, 20});
    return beam;
}

void AddMarks(View view, Node layer) {
    const Node line = Row(layer, -1).Anchor(Corner::BOTTOM).At(0, -22);
    const Node leftWing = Icon(line, "wing", MARK_SIZE);
    for (int i = 0; i < MAX_MARKS; ++i) {
        view->Starts.emplace_back(*Icon(line, "star", MARK_SIZE));
    }
    view->wings = {leftWing, Icon(line, "wing", MARK_SIZE).Scale(-1, 1)};
    view->completeMedal = Icon(layer, "medal", 44).Anchor(Corner::BOTTOM_RIGHT).At(-8, 16);
}

/// A plate on the wainscot, in front of the crowd.
void AddTimeRecord(View view, Node layer) {
    const Node plate =
        Pill(layer, Theme::PAPER, {92, 30}).Anchor(Corner::BOTTOM).At(0, -82).Sorted(Depth::MUSEUM_PLATE);
    Picture(plate, "Museum/stopwatch").Size(22, 22).Pin(Corner::LEFT).At(7, 0);
    const auto seconds = Label(plate, {Theme::MIN_FONT_SIZE}).Stretch(28, 0, 6, 0);
    seconds->style.Edit().wraps = false;
    view->timePlate = plate;
    view->timeText = seconds;
}

/// The curator stops at a distance from the left post that does not shrink with the zoom, and larger pictures are
/// zoomed less. Their posts stand further in by as much, which keeps the curtain's rope in reach.
void AddBarrier(View view, Node wall) {
    constexpr float INSET_SHARE = 0.15f;
    constexpr float OUTSET = 14;
    constexpr float ROPE_TOP = 66;
    const auto rope = Picture(wall, "Museum/rope").Anchors({INSET_SHARE, 0}, {1 - INSET_SHARE, 0});
    rope.Object().SetOffsets({-OUTSET - 2, ROPE_TOP - rope->NativeSize().y}, {OUTSET + 2, ROPE_TOP});
    view->LockRope = rope;
    view->LockBarLeft = Scenery::Prop(wall, "Museum/post", -OUTSET, 0).Anchor({INSET_SHARE, 0});
    view->LockBarRight = Scenery::Prop(wall, "Museum/post", OUTSET, 0).Anchor({1 - INSET_SHARE, 0});
}

void AddCurtain(View view, Node mount) {
    constexpr float ROPE_X = -14;
    const Node curtain = Group(mount, "Curtain").Stretch(-8, -24, -8, -6).Hidden();
    const auto half = [&](float side) {
        const auto cloth = Picture(curtain, "Museum/curtain").Pivot({side, 0.5f});
        cloth.Anchors({side / 2, 0}, {(side + 1) / 2, 1}).Object().SetOffsets({0, 0}, {0, 0});
        return cloth;
    };
    view->curtain = curtain;
    view->leftCurtain = half(0);
    view->rightCurtain = half(1);

    // Only the rope's end stretches, so that a pull is as long on any picture.
    const Node cord = Fill(curtain, Theme::GOLD).Anchors(Corner::BOTTOM_LEFT, Corner::TOP_LEFT);
    cord->SetOffsets({ROPE_X - 2, 0}, {ROPE_X + 2, 0});
    view->curtainRope = Picture(curtain, "Museum/tassel").Anchor(Corner::BOTTOM_LEFT).Pivot(Corner::TOP).At(ROPE_X, 14);
    const Node valance = Picture(curtain, "Museum/valance").Anchors(Corner::TOP_LEFT, Corner::TOP_RIGHT);
    valance->SetOffsets({ROPE_X - 6, -26}, {6 - ROPE_X, 6});
}

} // namespace

NodeOf<TableCell> PictureCell(Node parent) {
    const auto cell = Cell(parent, {CELL_WIDTH, 0});
    const View view = cell.Add<StageCellController>();

    const Node wall = Group(cell, "Wall").Pin(Corner::BOTTOM).At(0, Scenery::FURNITURE_LINE);
    view->wall = wall;
    AddBarrier(view, wall);

    const Node mount = Group(cell, "Mount").At(0, HANGING_HEIGHT);
    view->mount = mount;
    view->light = PictureLight(mount);
    view->artwork = Artwork(mount);
    const Node gradeLayer = Group(mount, "GradeLayer").Stretch();
    view->GradeLeyer = gradeLayer;
    AddMarks(view, gradeLayer);
    AddTimeRecord(view, gradeLayer);
    AddCurtain(view, mount);

    TapArea(mount, StageController::START_STAGE).Stretch(-6).Calls(*cell, [](TableCell& self) {
        self.OnClicked(StageController::START_STAGE);
    });
    return cell;
}

} // namespace Kelmo
