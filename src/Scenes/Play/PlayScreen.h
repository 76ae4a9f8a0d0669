#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/Game/GameManager.h"

namespace Kelmo {

/// The play screen with its display. Its `directTransition` is left to the caller.
GameManager& BuildPlayScreen(Node canvas, SoundManager& sounds);

} // namespace Kelmo
