#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/UI/Home/MenuBarController.h"

namespace Kelmo {

/// Its `stageController` is the caller's to set.
MenuBarController& BuildMenuBar(Node canvas);

} // namespace Kelmo
