/*
 * Builds one popup that can ask two questions: which grade to play, or whether to go on with a
 * paused game. Both sets of parts lie on the same panel and overlap, so the popup holds their
 * layers and buttons in fields to show one set at a time. The cards are built alike and get no
 * grade number; their place in gradeButtons tells them apart.
 */
#include "Scenes/Museum/Artwork.h"
#include "Scenes/Pictures/PictureParts.h"
#include "Scenes/Pictures/PicturePopups.h"
#include "Scripts/UI/Pictures/GradePopup.h"

namespace Kelmo {
namespace {

constexpr int GRADE_COUNT = 3;
constexpr Vec2 CARD_SIZE{196, 376};
constexpr float SOLE_CARD_WIDTH = 410;
// Three cards and two gaps take 3 * 196 + 2 * 18 = 624 of the panel's 672.
constexpr float CARD_GAP = 18;

Ref<GradeButtonController> GradeCard(Node row) {
    const ButtonNode button = BlankButton(row, Face::Cream, "gradeButtons").Size(CARD_SIZE);
    auto& card = button.Add<GradeButtonController>();
    // The click goes to the card's own controller and not to the popup, unlike the other buttons
    // here.
    button.Calls(card, &GradeButtonController::OnClicked);
    card.background = button->image;
    card.usualWidth = CARD_SIZE.x;
    // The controller gets both widths because the card may have to stand alone in the row, where
    // it can be wider.
    card.soleWidth = SOLE_CARD_WIDTH;

    card.artworkLayer = Group(button, "ArtworkLayer").Size(152, 152).At(0, 86);
    card.artwork = Artwork(*card.artworkLayer);
    // A card gets the full three stars, since it is not known here which grade it will stand for.
    card.marks = Marks(Row(button, 0).At(0, -26), "star", GRADE_COUNT, 46);
    card.levelText = Label(button, Theme::BODY).Width(CARD_SIZE.x - 16).At(0, -78);
    // The lock lies over the lower right corner of the artwork, which is at (76, 10).
    card.lockIcon = Icon(button, "lock", 68).At(56, 32);

    const Node reward = Row(button, 6).At(0, -134);
    card.checkBox = Icon(reward, "dia", 44);
    card.checkCount = Count(reward, Theme::BODY);
    return card;
}

void BuildGradeChoice(Node panel, GradePopup& popup) {
    const Node layer = Group(panel, "Grades").Stretch();
    PanelTitle(layer, "choose_grade");
    const Node row = Row(layer, CARD_GAP).At(0, -42);
    for (int i = 0; i < GRADE_COUNT; ++i) {
        popup.gradeButtons.push_back(GradeCard(row));
    }
    popup.gradeButtonLayer = layer;
}

void BuildPausedChoice(Node panel, GradePopup& popup) {
    const Node layer = Group(panel, "PausedGame").Stretch();
    PanelTitle(layer, "paused_game");
    Label(layer, Theme::BODY, "paused_game_text").Tint(Theme::MUTED).Size(610, 84).At(0, 108);
    popup.savingCaption = layer;
    // The two buttons hang on the panel and not on the layer, so hiding the caption layer leaves
    // them as they are. They have to be switched through their own fields.
    popup.savingButton = PrimaryButton(panel, "StartSaving", "paused_game_continue", "Glyphs/play")
                             .Size(420, 112)
                             .At(0, -12)
                             .Calls(popup, &GradePopup::StartSaving);
    popup.newButton = SecondaryButton(panel, "StartNew", "paused_game_new", "Glyphs/restart")
                          .Width(420)
                          .At(0, -142)
                          .Calls(popup, &GradePopup::StartNew);
}

} // namespace

void BuildGradePopup(Node canvas) {
    auto [popup, panel] = CarpetPopup<GradePopup>(canvas);
    BuildGradeChoice(panel, popup);
    BuildPausedChoice(panel, popup);
    popup.closeButton = CloseButton(panel, "Close").Calls(popup, &GradePopup::Close);
    popup.zoomIcon = GlyphButton(panel, Face::Teal, "OpenViewer", "zoom", 68)
                         .Anchor(Corner::TOP_LEFT)
                         .At(54, -54)
                         .Calls(popup, &GradePopup::OpenViewer);
}

} // namespace Kelmo
