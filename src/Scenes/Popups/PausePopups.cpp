/*
 * Builds the pause menu and the question whether to save before going to the collection. Both are
 * dialogs with a title, a close button and a column of equally wide buttons, and each button calls
 * its own method of the popup. The builders only lay out and wire; what a choice does is up to the
 * popup classes.
 */
#include "Scenes/Popups/PausePopups.h"

#include "Scenes/Kit/Screens.h"
#include "Scripts/UI/Popups/PausePopup.h"
#include "Scripts/UI/Popups/SavePopup.h"

namespace Kelmo {
namespace {

// Shared by both dialogs, which are 560 wide, so 60 stay free on either side.
constexpr float BUTTON_WIDTH = 440;
constexpr float BUTTON_SPACING = 20;

ButtonNode MenuButton(Node menu, Face face, std::string name, std::string_view labelId, std::string_view icon) {
    return TextButton(menu, face, std::move(name), labelId, icon).Width(BUTTON_WIDTH);
}

void BuildPausePopup(Node canvas) {
    auto [popup, panel] = Dialog<PausePopup>(canvas, {560, 620});
    PanelTitle(panel, "pause_title");
    // Close and resume call different methods, so a change to what one does leaves the other as it
    // is.
    CloseButton(panel, "OnClickedCloseButton").Calls(popup, &PausePopup::OnClickedCloseButton);

    const Node menu = Column(panel, BUTTON_SPACING).At(0, -34);
    MenuButton(menu, Face::Coral, "OnClickedSavePlayingButton", "pause_resume", "Glyphs/play")
        .Calls(popup, &PausePopup::OnClickedSavePlayingButton);
    MenuButton(menu, Face::Teal, "OnClickedRestartButton", "pause_restart", "Glyphs/restart")
        .Calls(popup, &PausePopup::OnClickedRestartButton);
    // The one button of the menu that the popup keeps, so that it can be reached after the build.
    popup.collectionButton = MenuButton(menu, Face::Teal, "OnClickedStageListButton", "pause_museum", "Glyphs/museum")
                                 .Calls(popup, &PausePopup::OnClickedStageListButton);
    MenuButton(menu, Face::Cream, "OnClickedExitGameButton", "pause_quit", "Glyphs/power")
        .Calls(popup, &PausePopup::OnClickedExitGameButton);
}

void BuildSavePopup(Node canvas) {
    auto [popup, panel] = Dialog<SavePopup>(canvas, {560, 500});
    PanelTitle(panel, "save_title");
    // Goes back without choosing; the two buttons below are the ones that lead to the collection,
    // with or without saving.
    CloseButton(panel, "OnClickedBack").Calls(popup, &SavePopup::OnClickedBack);
    // As wide as the buttons, so the text lines up with them. It spans 140 down to 30, above the
    // column centred at -92.
    Label(panel, Theme::BODY, "save_message").Size(BUTTON_WIDTH, 110).At(0, 85);

    const Node menu = Column(panel, BUTTON_SPACING).At(0, -92);
    MenuButton(menu, Face::Coral, "SaveAndMoveToCollection", "save_yes", "Glyphs/save")
        .Calls(popup, &SavePopup::SaveAndMoveToCollection);
    MenuButton(menu, Face::Cream, "UnsaveAndMoveToCollection", "save_no", "Glyphs/close")
        .Calls(popup, &SavePopup::UnsaveAndMoveToCollection);
}

} // namespace

void BuildPausePopups(Node canvas) {
    BuildPausePopup(canvas);
    BuildSavePopup(canvas);
}

} // namespace Kelmo
