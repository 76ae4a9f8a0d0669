#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

void BuildSplashScene(Node root);

} // namespace Kelmo
