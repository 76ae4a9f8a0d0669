/*
 * Builds two effects and returns the object that a caller steers them by. The frame effects hang
 * together as a chain: the returned transition holds the effect manager, which holds the board and
 * the sound. The confetti holds its sprites and a paper template.
 */
#include "Scenes/Pictures/Effects.h"

#include "Scenes/Kit/Screens.h"
#include "Scripts/UI/Effects/FrameEffectManager.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo {

Ref<DirectTransitionController> BuildFrameEffects(Node canvas, Ref<BoardController> board, SoundManager& sound) {
    const auto effects = Make<FrameEffectManager>(canvas, "FrameEffectManager").Sorted(Depth::FLYING_ARTWORK);
    effects->puzzleBoard = std::move(board);
    effects->soundManager = sound;
    effects->dimmedColor = Theme::CREAM;

    const auto transition = ScreenRoot<DirectTransitionController>(canvas);
    transition->frameEffectManager = effects;
    return transition;
}

Ref<ConfettiManager> BuildConfetti(Node canvas) {
    const auto confetti = Make<ConfettiManager>(canvas, "Confetti");
    confetti->canvas = canvas;
    confetti->confettiSprites = ArtSeries("Confetti");

    // The paper stays hidden because it is a template and not a piece of the rain.
    const auto paper = Make<ConfettiPaperController>(confetti, "Paper").Hidden();
    paper->sprite = paper.Add<SpriteRenderer>();
    paper->sprite->sortingLayer = Depth::CONFETTI.layer;
    paper->sprite->sortingOrder = Depth::CONFETTI.order;
    confetti->paperTemplate = paper;
    return confetti;
}

} // namespace Kelmo
