/*
 * Builds the two small notices, one to confirm a message and one to leave the game, both at the
 * notice depth and each with the curator on top.
 */
#include "Scenes/Popups/Notices.h"

#include "Scenes/Kit/Screens.h"
#include "Scripts/UI/Popups/ConfirmPopup.h"
#include "Scripts/UI/Popups/ExitPopup.h"

namespace Kelmo {

Node AddCurator(Node panel) {
    constexpr float SCALE = 8;
    // The figure's lower edge is held to the panel's top edge, 170 right of the middle, so it
    // stays there whatever the panel's height.
    return PixelArt(panel, "Curator/stand", SCALE).Anchor(Corner::TOP).Pivot(Corner::BOTTOM).At(170, 0);
}

void BuildConfirmPopup(Node canvas) {
    auto [popup, panel] = Dialog<ConfirmPopup>(canvas, {580, 400}, Depth::NOTICE);
    AddCurator(panel);
    // Has no text of its own; the message is set through the popup.
    popup.messageText = Label(panel, Theme::HEADING).Size(500, 200).At(0, 68);
    PrimaryButton(panel, "OnClickedConfirm", "confirm").At(0, -106).Calls(popup, &ConfirmPopup::OnClickedConfirm);
}

void BuildExitPopup(Node canvas) {
    auto [popup, panel] = Dialog<ExitPopup>(canvas, {580, 370}, Depth::NOTICE);
    AddCurator(panel);
    Label(panel, Theme::TITLE, "exit").Width(520).At(0, 104);
    Label(panel, Theme::BODY, "exit_saved").Tint(Theme::MUTED).Width(520).At(0, 36);
    // Each button is 240 wide and 130 from the middle, which leaves 20 between them and 40 to
    // either side of the panel.
    SecondaryButton(panel, "OnClickedBack", "exit_no").Width(240).At(-130, -90).Calls(popup, &ExitPopup::OnClickedBack);
    PrimaryButton(panel, "OnClickedYes", "exit_yes").Width(240).At(130, -90).Calls(popup, &ExitPopup::OnClickedYes);
}

} // namespace Kelmo
