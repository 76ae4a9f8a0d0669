#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

class BoardController;

/// It opens as soon as it is set up, so build it after the other screens.
void BuildModeSelector(Node canvas, Ref<BoardController> board);

} // namespace Kelmo
