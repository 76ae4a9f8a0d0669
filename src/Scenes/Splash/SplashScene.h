#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

/// The scene that loads the tables and then goes on to the named one.
void BuildSplashScene(Node root, std::string nextScene);

} // namespace Kelmo
