#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/Game/Hud/UIManager.h"

namespace Kelmo {

/// The buttons between the board and the picker. The row is as wide as all of them together need.
void BuildMiddleRow(NodeOf<UIManager> hud);

} // namespace Kelmo
