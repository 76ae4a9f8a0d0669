#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

/// The developers' scene: the two editors, and the screen that leads to them.
void BuildEditorScene(Node root);

} // namespace Kelmo
