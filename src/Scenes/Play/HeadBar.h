#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/Game/Hud/UIManager.h"

namespace Kelmo {

/// A bar along the top or the bottom of the screen, rounded on its inner side.
Node EdgeBar(Node parent, std::string name, Vec2 edge, float height, Color color);

/// Pause and restart on the left; the grade, the counters and the restore offer in the middle.
Node BuildHeadBar(NodeOf<UIManager> hud);

} // namespace Kelmo
