#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/UI/Effects/ConfettiManager.h"
#include "Scripts/UI/Effects/DirectTransitionController.h"

namespace Kelmo {

class BoardController;
class SoundManager;

/// The frame effects, and the transition screen that plays one of them.
Ref<DirectTransitionController> BuildFrameEffects(Node canvas, Ref<BoardController> board, SoundManager& sound);

Ref<ConfettiManager> BuildConfetti(Node canvas);

} // namespace Kelmo
