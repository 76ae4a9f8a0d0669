#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/Game/Tutorial/TutorialView.h"

namespace Kelmo {

/// The spotlight over the play screen, and the card on which the curator explains it.
Ref<TutorialView> BuildTutorial(NodeOf<GameManager> screen, Node hintButton);

} // namespace Kelmo
