/*
 * Builds the screen that leads to the two editors or home. Its cards and button call methods of
 * ModeSelectorController, which is also given the board.
 */
#include "Scenes/MapEditor/ModeSelector.h"

#include "Scenes/Kit/Screens.h"
#include "Scenes/Play/HeadBar.h"
#include "Scripts/MapEditor/ModeSelectorController.h"

namespace Kelmo {
namespace {

/// A wide button with a drawing on its left, and a name and a line about it on its right.
ButtonNode ModeCard(Node screen, std::string name, std::string_view art, const std::string& titleId) {
    // The card's name is also its node name, while its texts come from titleId.
    const ButtonNode card = BlankButton(screen, Face::Paper, std::move(name)).Size(620, 270);
    const Node content = ContentOf(card);
    Picture(content, art).At(-178, 0);
    Label(content, Theme::TITLE, titleId).AlignLeft().Width(340).At(118, 56);
    // The description's id is derived from the title's: "editor_maps" gives "editor_maps_about",
    // so a new card needs both texts.
    Label(content, Theme::BODY, titleId + "_about").AlignLeft().Tint(Theme::MUTED).Size(340, 110).At(118, -36);
    return card;
}

} // namespace

void BuildModeSelector(Node canvas, Ref<BoardController> board) {
    const auto screen = ScreenRoot<ModeSelectorController>(canvas);
    screen->board = std::move(board);

    const Node bar = EdgeBar(screen, "HeadBar", Corner::TOP, 250, Theme::INK);
    Picture(bar, "UI/logo").Size(280, 88).At(0, 30);
    Label(bar, Theme::HEADING, "editor_workshop").Tint(Theme::CREAM).Width(600).At(0, -62);

    // The cards are 270 high and their centres 310 apart, which leaves a gap of 40. Their title
    // ids are the ones the editors show in their own head bars.
    ModeCard(screen, "OnClickedMapEditorButton", "Editor/paint", "editor_maps")
        .At(0, 180)
        .Calls(*screen, &ModeSelectorController::OnClickedMapEditorButton);
    ModeCard(screen, "OnClickedPieceEditorButton", "Editor/cut", "editor_pieces")
        .At(0, -130)
        .Calls(*screen, &ModeSelectorController::OnClickedPieceEditorButton);
    PrimaryButton(screen, "OnClickedHomeButton", "editor_home", "Glyphs/museum")
        .Width(400)
        .At(0, -430)
        .Calls(*screen, &ModeSelectorController::OnClickedHomeButton);
}

} // namespace Kelmo
