#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

/// The pause popup, and the save popup that it leads to.
void BuildPausePopups(Node canvas);

} // namespace Kelmo
