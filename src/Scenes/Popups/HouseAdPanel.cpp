/*
 * Builds the full-screen panel of house ads, hidden at first. It holds two views: the game's own,
 * with the logo and a row of guests, and one that presents an app with its icon, screenshot and
 * facts. Both are handed to LocalAdsController along with the list of ads, the texts and the
 * pictures it fills in. The close button is added last, so that it lies above both views.
 */
#include "Scenes/Popups/HouseAdPanel.h"

#include "Engine/Core/Settings.h"
#include "Scenes/Kit/Screens.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

void BuildOwnView(NodeOf<LocalAdsController> panel) {
    constexpr std::array GUESTS{2, 5, 19, 7, 3};
    constexpr float GUEST_PITCH = 116;
    constexpr float FLOOR_Y = -250;

    const Node view = Group(panel, "OwnView").Stretch();
    Picture(view, "UI/glow").Tint(Theme::PLUM).Size(900, 700).At(0, 110);
    Picture(view, "UI/logo").At(0, 130);
    Pill(view, Theme::CARPET, {620, 28}).At(0, FLOOR_Y - 8);
    // Five guests centred on the middle: -232, -116, 0, 116 and 232. Another guest needs a new
    // start, or the row will sit off centre.
    float x = -2 * GUEST_PITCH;
    for (const int guest : GUESTS) {
        // Numbers are padded to two digits, so guest 2 becomes visitor_02_stand. The guests left
        // of the middle are mirrored, and the middle one is not.
        PixelArt(view, fmt::format("Visitors/visitor_{:02}_stand", guest))
            .Pivot(Corner::BOTTOM)
            .At(x, FLOOR_Y)
            .Scale(x < 0 ? -1 : 1, 1);
        x += GUEST_PITCH;
    }
    panel->ownView = view;
}

// Fills two fields of the controller through references, the value above its caption. At 180 wide
// and 190 apart, neighbouring facts keep 10 between them.
void BuildFact(Node card, float x, Ref<Text>& title, Ref<Text>& value) {
    value = Label(card, Theme::HEADING).Width(180).At(x, -245);
    title = Label(card, Theme::CAPTION).Tint(Theme::MUTED).Width(180).At(x, -288);
}

NodeOf<Image> FittedImage(Node parent, Vec2 size) {
    const auto image = Fill(parent).Size(size);
    // The picture keeps its own proportions inside the box, so app art of any shape can be shown
    // without stretching.
    image->preserveAspect = true;
    return image;
}

void BuildAppView(NodeOf<LocalAdsController> panel) {
    // Neither view is hidden here; this one is added later and so lies over OwnView when both are
    // active.
    const auto view = Fill(panel).Named("AppView").Stretch();
    const Node card = Picture(view, "UI/dialog").Size(640, 940);
    panel->appView = view;
    panel->BackgroundColorTargets = {view};

    panel->icon = FittedImage(card, {112, 112}).At(-228, 380);
    panel->title = Label(card, Theme::TITLE).AlignLeft().Size(430, 112).At(68, 380);
    panel->screenshot = FittedImage(card, {420, 500}).At(0, 50);
    GlyphButton(card, Face::Cream, "Prev", "left", 68)
        .At(-262, 50)
        .Repeatable()
        .Calls(*panel, &LocalAdsController::Prev);
    GlyphButton(card, Face::Cream, "Next", "right", 68)
        .At(262, 50)
        .Repeatable()
        .Calls(*panel, &LocalAdsController::Next);

    BuildFact(card, -190, panel->appInfoReviewTitle, panel->appInfoReview);
    BuildFact(card, 0, panel->appInfoDownloadTitle, panel->appInfoDownload);
    BuildFact(card, 190, panel->appInfoPriceTitle, panel->appInfoPrice);

    const auto download = TapArea(card, "Down").Size(440, 92).At(0, -380).Calls(*panel, &LocalAdsController::Down);
    // Decided once, while the panel is built: without a store address the button is switched off,
    // and a later change to the setting does not bring it back.
    download.Object().SetActive(!Settings::Current().String("store.url").empty());
    // A separate panel under the label, listed as a colour target, so the button can be recoloured
    // without touching its text.
    panel->ButtonColorTargets = {Panel(download, Colors::BLACK).Stretch()};
    panel->downloadText = Label(download, Theme::HEADING).Tint(Colors::WHITE);
}

} // namespace

Ref<LocalAdsController> BuildHouseAdPanel(Node canvas) {
    const auto panel = ScreenRoot<LocalAdsController>(canvas, Depth::HOUSE_AD).Hidden();
    // The list is read from the settings when the panel is built, before any view exists.
    panel->AdsList = LocalAdsData::FromSettings();
    // Lies under everything else and is solid, so touches do not reach the screen behind.
    Fill(panel, Theme::INK).Stretch().Solid();
    BuildOwnView(panel);
    BuildAppView(panel);
    panel->sorvidMessage = Label(panel, Theme::HEADING).Tint(Theme::CREAM).Width(640).At(0, -540);

    const auto close = BlankButton(panel, Face::Coral, "Close").Size(92, 92).Anchor(Corner::TOP_RIGHT).At(-76, -76);
    close.Calls(*panel, &LocalAdsController::Close);
    panel->closeButton = close;
    panel->closeText = Label(ContentOf(close), Theme::TITLE).Tint(Colors::WHITE).Stretch();
    // Paler than this, the countdown would be hard to read.
    close->tints.disabled = {0.9f, 0.9f, 0.9f, 1};
    return panel;
}

} // namespace Kelmo
