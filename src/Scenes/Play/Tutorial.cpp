/*
 * Lays the tutorial over the play screen: a dimmed shade with a spot cut out of it, and a lesson
 * card with one button. BuildTutorial also gives the view the board, the picker and the hint
 * button, so the screen must already have the first two and the hint button must exist.
 */
#include "Scenes/Play/Tutorial.h"

#include "Scenes/Kit/Screens.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"
#include "Scripts/Game/GameManager.h"

namespace Kelmo {
namespace {

Ref<SpotlightView> BuildSpotlight(Node tutorial) {
    auto& spotlight = tutorial.Add<SpotlightView>();
    const Node shade = Group(tutorial, "Shade").Stretch();
    // Solid, so the shade takes the touches as well as dimming the picture.
    spotlight.backImage = Fill(shade, Theme::INK).Stretch().Solid();
    spotlight.backImage->material = Material::Dim;
    spotlight.maskImage = Panel(shade, Colors::WHITE).Named("Spot");
    spotlight.maskImage->material = Material::CutOut;
    return spotlight;
}

/// The card and the button together are low enough to fit between any two spots, or beside them.
void BuildLesson(NodeOf<TutorialView> tutorial) {
    // With the card at 44 and the button at -96, the lesson reaches from 132 down to -136: 268 in
    // all, with 12 between the two.
    const Node lesson = Group(tutorial, "Lesson");
    const Node card = Picture(lesson, "UI/dialog").Size(660, 176).At(0, 44);
    // The negative width scale mirrors the figure.
    PixelArt(card, "Curator/stand").Scale(-1, 1).At(-254, 6);
    tutorial->lesson = lesson;
    tutorial->card = card;
    tutorial->discriptionText = Label(card, Theme::BODY).AlignLeft().Size(490, 136).At(58, 6);

    // Made without a label; the words are set through buttonText.
    const auto button = PrimaryButton(lesson, "OnClickedButton", "").Size(240, 80).At(0, -96);
    tutorial->button = button.Calls(*tutorial, &TutorialView::OnClickedButton);
    tutorial->buttonText = button.Inner<Text>();
}

} // namespace

Ref<TutorialView> BuildTutorial(NodeOf<GameManager> screen, Node hintButton) {
    const auto tutorial = ScreenRoot<TutorialView>(screen, Depth::TUTORIAL);
    tutorial->spotlight = BuildSpotlight(tutorial);
    // After the spotlight, so that the card and its button lie over the solid shade and can be
    // tapped.
    BuildLesson(tutorial);
    tutorial->gameManager = screen;
    tutorial->board = screen->board;
    tutorial->piecePicker = screen->piecePicker;
    tutorial->hintButton = hintButton;
    return tutorial;
}

} // namespace Kelmo
