/*
 * Builds a full-screen popup that shows one artwork on a dark ground, with a slider below it. The
 * slider passes its value to the popup's SetFrameSize, and the popup holds the easel, the frame
 * and the slider to act on them.
 */
#include "Scenes/Kit/Controls.h"
#include "Scenes/Kit/Screens.h"
#include "Scenes/Museum/Artwork.h"
#include "Scenes/Pictures/PicturePopups.h"
#include "Scripts/UI/Pictures/ViewerPopup.h"

namespace Kelmo {
namespace {

constexpr float EASEL_SIZE = 560;
constexpr float EASEL_Y = 70;
constexpr float MIN_ZOOM = 0.25f;
/// The frame then reaches the sides of the narrowest screen.
constexpr float MAX_ZOOM = 1.25f;

} // namespace

void BuildViewerPopup(Node canvas) {
    const auto popup = ScreenRoot<ViewerPopup>(canvas, Depth::OVERLAY);
    Fill(popup, Theme::INK).Stretch().Solid();
    Picture(popup, "UI/glow").Tint(Theme::CREAM.WithAlpha(0.22f)).Size(1150, 1150).At(0, EASEL_Y);

    const Node easel = Group(popup, "Easel").Size(EASEL_SIZE, EASEL_SIZE).At(0, EASEL_Y);
    popup->easel = easel;
    popup->frame = Artwork(easel);

    const Node zoom = Pill(popup, Theme::PAPER, {600, 104}).Anchor(Corner::BOTTOM).At(0, 150);
    Glyph(zoom, "zoom", 52).Tint(Theme::INK).Anchor(Corner::LEFT).At(62, 0);
    // The bar runs from -197 to 273 in a pill that reaches from -300 to 300. The glyph ends at
    // -212, which leaves 15 between them.
    const auto slider = SliderBar(zoom, 470).At(38, 0);
    slider->minValue = MIN_ZOOM;
    slider->maxValue = MAX_ZOOM;
    slider->onValueChanged.Wire({&*popup, &ViewerPopup::SetFrameSize});
    popup->slider = slider;

    CloseButton(popup, "Close").Calls(*popup, &ViewerPopup::Close);
}

} // namespace Kelmo
