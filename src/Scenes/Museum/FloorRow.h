#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/UI/Museum/StageController.h"

namespace Kelmo {

/// Adds the template of a floor to the museum's table.
void BuildFloorRow(NodeOf<StageController> museum, Node canvas);

} // namespace Kelmo
