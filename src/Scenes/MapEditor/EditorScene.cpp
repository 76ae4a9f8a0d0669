/*
 * Assembles the editor scene. BuildEditorScene sets up the managers and board resources, then
 * makes one board and one touch notifier for the editors to share, adds the screens and popups
 * over them, and finally initializes the tree in order. BuildSizePopup ties a slider and two
 * buttons to MapSizePopup.
 */
#include "Scenes/MapEditor/EditorScene.h"

#include "Scenes/Kit/Controls.h"
#include "Scenes/Kit/Screens.h"
#include "Scenes/Managers.h"
#include "Scenes/MapEditor/Editors.h"
#include "Scenes/MapEditor/ModeSelector.h"
#include "Scenes/Play/Board.h"
#include "Scenes/Popups/Notices.h"
#include "Scripts/MapEditor/MapSizePopup.h"

namespace Kelmo {
namespace {

constexpr Vec2 BOARD_CENTER{0, 135};

void BuildSizePopup(Node canvas) {
    auto [popup, panel] = Dialog<MapSizePopup>(canvas, {620, 470});
    PanelTitle(panel, "editor_size");
    CloseButton(panel, "OnClickedCancelButton").Calls(popup, &MapSizePopup::OnClickedCancelButton);
    popup.mapSizeText = Label(panel, {64, Theme::TEAL}).Width(500).At(0, 70);

    // The limits come from MapSizePopup and the slider stops at whole numbers, so the popup is
    // handed whole sizes from SMALLEST_SIZE to LARGEST_SIZE.
    const auto slider = SliderBar(panel, 540).At(0, -26);
    slider->minValue = MapSizePopup::SMALLEST_SIZE;
    slider->maxValue = MapSizePopup::LARGEST_SIZE;
    slider->wholeNumbers = true;
    slider->onValueChanged.Wire({&popup, &MapSizePopup::OnChangeMapSize});
    popup.slider = slider;

    PrimaryButton(panel, "OnClickedConfirmButton", "editor_create")
        .At(0, -144)
        .Calls(popup, &MapSizePopup::OnClickedConfirmButton);
}

} // namespace

void BuildEditorScene(Node root) {
    const Node canvas = Canvas(root);
    const Managers managers = BuildManagers(root, canvas);
    FillBoardResources(managers.resources);
    RegisterBoardTemplates();

    // Both editors receive this same pair, so a change to the board's state in one is there for
    // the other.
    const Workbench bench{BuildBoard(canvas, BOARD_CENTER, managers.sound), Make<TouchNotifier>(canvas, "Touches")};
    BuildMapEditor(canvas, bench);
    BuildPieceEditor(canvas, bench, managers.sound);
    BuildSizePopup(canvas);
    BuildConfirmPopup(canvas);
    BuildModeSelector(canvas, bench.board);

    InitializeInOrder(root);
}

} // namespace Kelmo
