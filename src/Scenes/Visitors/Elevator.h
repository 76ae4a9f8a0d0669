#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

class SoundManager;

/// The lobby in which drawn visitors arrive.
void BuildVisitorDraw(Node canvas, SoundManager& soundManager);

} // namespace Kelmo
