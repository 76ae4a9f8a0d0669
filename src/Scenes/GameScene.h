#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

/// The scene "Game": every screen and popup of the game, and the managers that they share.
void BuildGameScene(Node root);

} // namespace Kelmo
