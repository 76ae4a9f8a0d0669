/*
 * Builds the map editor and the piece editor on one common skeleton. BuildControls fills in what
 * both have through their EditorScreen base and hands back four buttons, which each builder then
 * names and connects to its own controller. They differ in the tray at the bottom: colour sliders
 * for maps, a shape picker for pieces. Both draw on the board and touch notifier of the Workbench
 * they are given.
 */
#include "Scenes/MapEditor/Editors.h"

#include "Scenes/Kit/Controls.h"
#include "Scenes/Kit/Screens.h"
#include "Scenes/Play/HeadBar.h"
#include "Scenes/Play/Picker.h"
#include "Scripts/MapEditor/MapEditorController.h"
#include "Scripts/MapEditor/PieceEditorController.h"
#include "Scripts/MapEditor/PiecePickerCellController.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo {
namespace {

constexpr float HEAD_BAR_HEIGHT = 150;
/// The row of buttons between the board and the tray.
constexpr float MIDDLE_ROW_Y = -268;
constexpr float SLIDER_PITCH = 84;

/// The buttons that both editors have, for each to name and wire.
struct EditorButtons {
    ButtonNode prev;
    ButtonNode next;
    ButtonNode add;
    ButtonNode save;
};

// Sees the editor only as an EditorScreen, so the back button is the one button it can wire here.
// The handlers of the other four belong to the concrete controllers, so those buttons go back to
// the caller.
EditorButtons BuildControls(EditorScreen& editor, const Workbench& bench, std::string_view titleId) {
    editor.board = bench.board;
    editor.touchNotifier = bench.touches;

    const Node screen = editor.Object();
    const Node bar = EdgeBar(screen, "HeadBar", Corner::TOP, HEAD_BAR_HEIGHT, Theme::INK);
    GlyphButton(bar, Face::Coral, "OnClickedBackButton", "left", 80)
        .Anchor(Corner::LEFT)
        .At(64, 0)
        .Calls(editor, &EditorScreen::OnClickedBackButton);
    Label(bar, Theme::TITLE, titleId).Tint(Theme::PAPER).Width(480).At(0, 24);
    editor.captionText = Label(bar, Theme::CAPTION).Named("Caption").Tint(Theme::GOLD).Width(490).At(0, -32);
    // Centred between the arrows: halfway from -288 to -40 is -164. At 160 wide it spans -244 to
    // -84.
    editor.placeText = Label(screen, Theme::BODY).Width(160).At(-164, MIDDLE_ROW_Y + 4);

    // The empty names are filled in by the callers, since each editor has handlers with different
    // names.
    const EditorButtons buttons{
        .prev = GlyphButton(screen, Face::Paper, "", "left").At(-288, MIDDLE_ROW_Y).Repeatable(),
        .next = GlyphButton(screen, Face::Paper, "", "right").At(-40, MIDDLE_ROW_Y).Repeatable(),
        .add = TextButton(screen, Face::Teal, "", "editor_new", "Glyphs/plus").Size(214, 84).At(223, MIDDLE_ROW_Y),
        .save = GlyphButton(bar, Face::Teal, "", "save", 80).Anchor(Corner::RIGHT).At(-64, 0)};
    // The arrows are kept by the editor as well as returned; add and save are only returned.
    editor.prevButton = buttons.prev;
    editor.nextButton = buttons.next;
    return buttons;
}

// Builds one row of the picker. The letter ends at -130 and the slider, 460 wide around 104,
// starts at -126, so widening either makes them overlap. Each channel reports to the same
// OnChangedSlider.
NodeOf<Slider> ChannelSlider(NodeOf<ColorPickerController> picker, std::string letter, Color color, float y) {
    Label(picker, Theme::HEADING).Says(letter).Width(40).At(-150, y);
    const auto slider = SliderBar(picker, 460).Named(letter + "Slider").At(104, y);
    slider->fill->RequireComponent<Image>().color = color;
    slider->image->color = color;
    slider->onValueChanged.Wire({&*picker, &ColorPickerController::OnChangedSlider});
    return slider;
}

NodeOf<ColorPickerController> BuildColorPicker(Node screen) {
    const NodeOf<ColorPickerController> picker =
        EdgeBar(screen, "ColorPicker", Corner::BOTTOM, TRAY_HEIGHT, Theme::PAPER).Add<ColorPickerController>();
    // The preview is inset by 8, which leaves the dark well showing as a border. The well ends at
    // -190, short of the channel letters, which start at -170.
    const Node well = Panel(picker, Theme::INK).Size(140, 170).At(-260, 26);
    picker->colorPreivew = Panel(well, Colors::WHITE, Shape::RoundSmall).Stretch(8);
    picker->codeText = Label(picker, Theme::CAPTION).Width(150).At(-260, -SLIDER_PITCH - 4);
    // The three rows lie one SLIDER_PITCH apart, at 84, 0 and -84, and the colour code at -88 sits
    // almost level with the lowest.
    picker->redSlider = ChannelSlider(picker, "R", Color::Hex(0xe2433b), SLIDER_PITCH);
    picker->greenSlider = ChannelSlider(picker, "G", Color::Hex(0x45a35a), 0);
    picker->blueSlider = ChannelSlider(picker, "B", Color::Hex(0x3b7fd0), -SLIDER_PITCH);
    return picker;
}

/// It appears with the first cut.
NodeOf<PiecePickerController> BuildShapePicker(Node screen, SoundManager& sounds) {
    const auto picker = BuildPicker(screen, sounds).Hidden();
    const auto trigger = PickerCell(*picker);
    // The cell's controller lives on the same object as its trigger, and needs both the trigger
    // and the picker set.
    auto& cell = trigger.Add<MapEditor::PiecePickerCellController>();
    cell.eventTrigger = trigger;
    cell.piecePicker = picker;
    return picker;
}

} // namespace

void BuildMapEditor(Node canvas, const Workbench& bench) {
    using Editor = MapEditorController;
    const auto editor = ScreenRoot<Editor>(canvas);
    const EditorButtons buttons = BuildControls(*editor, bench, "editor_maps");
    buttons.prev.Named("OnClickedPrevMap").Calls(*editor, &Editor::OnClickedPrevMap);
    buttons.next.Named("OnClickedNextMap").Calls(*editor, &Editor::OnClickedNextMap);
    buttons.add.Named("OnClickedNewMap").Calls(*editor, &Editor::OnClickedNewMap);
    buttons.save.Named("OnClickedSaveMap").Calls(*editor, &Editor::OnClickedSaveMap);
    // The tray is built last because it needs only the screen, not the buttons.
    editor->colorPicker = BuildColorPicker(editor);
}

void BuildPieceEditor(Node canvas, const Workbench& bench, SoundManager& sounds) {
    using Editor = PieceEditorController;
    const auto editor = ScreenRoot<Editor>(canvas);
    const EditorButtons buttons = BuildControls(*editor, bench, "editor_pieces");
    buttons.prev.Named("OnClickedPrevButton").Calls(*editor, &Editor::OnClickedPrevButton);
    buttons.next.Named("OnClickedNextButton").Calls(*editor, &Editor::OnClickedNextButton);
    buttons.add.Named("OnClickedNewButton").Calls(*editor, &Editor::OnClickedNewButton);
    buttons.save.Named("OnClickedSaveButton").Calls(*editor, &Editor::OnClickedSaveButton);
    // Only this editor has this button. It fits at 62 between the right arrow at -40 and the add
    // button, whose left edge is at 223 - 107 = 116.
    GlyphButton(editor, Face::Gold, "OnClickedTransformButton", "restart")
        .At(62, MIDDLE_ROW_Y)
        .Repeatable()
        .Calls(*editor, &Editor::OnClickedTransformButton);
    editor->piecePicker = BuildShapePicker(editor, sounds);
    editor->pieceColors = {{"O", Theme::CORAL},         {"I", Theme::GOLD},          {"L", Theme::TEAL},
                           {"J", Color::Hex(0xf2a0b8)}, {"S", Color::Hex(0x9b72c0)}, {"Z", Color::Hex(0x6fbcec)},
                           {"T", Color::Hex(0x9ccb62)}};
}

} // namespace Kelmo
