/*
 * Builds the toast that announces a visitor: a card with the visitor's picture, a message, an
 * invite button and a close button. It starts hidden, and the controller gets every part that
 * changes, along with the confetti and the restore offer. From left to right the parts fill the
 * card closely, so widening one means moving its neighbours.
 */
#include "Scenes/Play/VisitorToast.h"

#include "Scenes/Kit/Buttons.h"
#include "Scenes/Pictures/Effects.h"
#include "Scripts/UI/Effects/ConfettiManager.h"

namespace Kelmo {
namespace {

constexpr Vec2 SIZE{596, 138};
/// Over the minimap, and under the popups.
constexpr Sorting TOAST_DEPTH{Depth::PICTURE_POPUP.layer, Depth::PICTURE_POPUP.order - 1};

Node BuildInviteButton(NodeOf<VisitorToastController> toast, Node card) {
    const auto button = BlankButton(card, Face::Teal, "TakeVisitorByAds").Size(128, 96).At(142, 4);
    // The icon and the count share the upper line, and the caption runs below them.
    const Node content = ContentOf(button);
    Icon(content, "ads", 46).At(-22, 14);
    toast->hideCountingText = Label(content, Theme::BODY).Tint(Colors::WHITE).Width(50).At(28, 14);
    Label(content, Theme::CAPTION, "toast_invite").Tint(Colors::WHITE).Width(110).At(0, -22);
    return button.Calls(*toast, &VisitorToastController::TakeVisitorByAds);
}

} // namespace

Ref<VisitorToastController> BuildVisitorToast(Node headBar, Node screen, Node restoreOffer) {
    const auto toast = Make<VisitorToastController>(headBar, "VisitorToast").Sorted(TOAST_DEPTH).Hidden();
    // Measured to the toast's middle: -596 / 2 - 10 = -308 leaves 10 between the card and the
    // bar's right end.
    toast.Anchor(Corner::RIGHT).At(-SIZE.x / 2 - 10, 0);
    const Node card = Panel(toast, Theme::PAPER, Shape::Card).Size(SIZE).Solid();

    toast->visitorImage = Fill(card).Named("Visitor").At(-236, 4);
    // Spans -181 to 69, and the invite button begins at 142 - 64 = 78, so only 9 are free for a
    // wider message.
    toast->messageText = Label(card, {28}).Size(250, 110).At(-56, 4);
    toast->adsButton = BuildInviteButton(toast, card);
    toast->closeButton = GlyphButton(card, Face::Cream, "Close", "close", Theme::MIN_TAP_SIZE)
                             .At(250, 4)
                             .Calls(*toast, &VisitorToastController::Close);
    // A child of the screen and not of the toast, so hiding the toast does not hide it.
    toast->confetti = BuildConfetti(screen);
    toast->restoreWing = restoreOffer;
    return toast;
}

} // namespace Kelmo
