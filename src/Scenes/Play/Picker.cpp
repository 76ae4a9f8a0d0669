#include "Scenes/Play/Picker.h"

#include "Scenes/Kit/Buttons.h"
#include "Scenes/Kit/Controls.h"
#include "Scenes/Kit/Graphics.h"
#include "Scripts/Game/Controllers/PixelController.h"

namespace Kelmo {
namespace {

/// The tallest cell: an upright straight piece and the margin that makes it easy to take. Every cell stands on the
/// tray's bottom edge; only the margin of the tallest rises above the tray that is seen.
constexpr float PICKER_HEIGHT = 308;
/// Low enough that an upright straight piece clears the arrows, and still a whole tap target.
constexpr float SCROLL_ROW_Y = Theme::MIN_TAP_SIZE / 2;
constexpr float ARROW_X = 46;

ButtonNode Arrow(Node tray, std::string name, std::string_view glyph) {
    const ButtonNode button = TapArea(tray, std::move(name)).Size(84, Theme::MIN_TAP_SIZE).Repeatable();
    button->image = Glyph(button, glyph, 36).Tint(Theme::INK);
    button->tints.disabled = Colors::WHITE.WithAlpha(0.25f);
    return button;
}

void BuildScrollRow(NodeOf<PiecePickerController> picker) {
    const auto bar = ScrollBar(picker, Axis::Horizontal).Anchors(Corner::BOTTOM_LEFT, Corner::BOTTOM_RIGHT);
    bar.At(0, SCROLL_ROW_Y).Object().SetSizeDelta({-4 * ARROW_X, Theme::MIN_TAP_SIZE});
    bar->onValueChanged.Wire({&*picker, &PiecePickerController::OnChangedScroll});
    picker->scrollbar = bar;
    picker->scrollRect->horizontalScrollbar = bar;
    picker->scrollLeftButton = Arrow(picker, "ScrollLeft", "left")
                                   .Anchor(Corner::BOTTOM_LEFT)
                                   .At(ARROW_X, SCROLL_ROW_Y)
                                   .Calls(*picker, &PiecePickerController::ScrollLeft);
    picker->scrollRightButton = Arrow(picker, "ScrollRight", "right")
                                    .Anchor(Corner::BOTTOM_RIGHT)
                                    .At(-ARROW_X, SCROLL_ROW_Y)
                                    .Calls(*picker, &PiecePickerController::ScrollRight);
}

} // namespace

NodeOf<PiecePickerController> BuildPicker(Node parent, Ref<SoundManager> sounds) {
    const auto picker = Make<PiecePickerController>(parent, "Picker").DockBottom(PICKER_HEIGHT).Sorted(Depth::SCREEN);
    picker->soundManager = std::move(sounds);
    Picture(picker, "Board/tray").Stretch(0, PICKER_HEIGHT - TRAY_HEIGHT, 0, 0);

    const Node strip = Group(picker, "Strip").Stretch();
    const TableParts parts = Table(strip, Axis::Horizontal);
    picker->pickerTable = parts.table;
    picker->scrollRect = parts.scroll;
    BuildScrollRow(picker);
    return picker;
}

NodeOf<EventTrigger> PickerCell(PiecePickerController& picker) {
    const Node cell = Cell(RowTemplate(*picker.pickerTable, Vec2{PICKER_HEIGHT}), {});
    // The whole row is the piece's handle, so that a thin piece is as easy to take as a broad one.
    Fill(cell, Colors::CLEAR).Solid().Stretch(-PixelController::SIZE.x / 2, 0, -PixelController::SIZE.x / 2, 0);
    return cell.Add<EventTrigger>();
}

} // namespace Kelmo
