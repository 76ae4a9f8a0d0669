/*
 * Builds the review request as a small dialog at `NOTICE` depth, so it can open over another
 * dialog. Message and button labels start empty, and the popup gets their text nodes to fill.
 */
#include "Scenes/Library/ReviewPopup.h"

#include "Scenes/Kit/Screens.h"
#include "Scenes/Library/Widgets.h"

namespace Kelmo {

ReviewPopupBase& BuildReviewPopup(Node canvas) {
    const auto [popup, panel] = Dialog<ReviewPopupBase>(canvas, {600, 380}, Depth::NOTICE);
    popup.Object().SetActive(false);
    popup.developer = Developers(panel).Anchor(Corner::TOP);
    popup.messageText = Label(panel, Theme::HEADING).Size(520, 180).At(0, 66);

    // Two buttons of 250 and a gap of 20 make 520, the width of the message.
    const Node buttons = Row(panel, 20).At(0, -96);
    const ButtonNode left = TextButton(buttons, Face::Cream, "OnClickedLeftButton", "").Width(250);
    popup.leftButtonText = left.Calls(popup, &ReviewPopupBase::OnClickedLeftButton).Inner<Text>();
    const ButtonNode right = PrimaryButton(buttons, "OnclickedRightButton", "").Width(250);
    popup.rightButtonText = right.Calls(popup, &ReviewPopupBase::OnclickedRightButton).Inner<Text>();
    return popup;
}

} // namespace Kelmo
