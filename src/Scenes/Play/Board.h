#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/Game/Controllers/BoardController.h"

namespace Kelmo {

class ResourceManager;

/// The board behind its window, in a wooden frame. All of it is in one group, the board's parent, whose origin is the
/// middle of the window.
NodeOf<BoardController> BuildBoard(Node parent, Vec2 center, Ref<SoundManager> sounds);
/// The templates of the board's pooled views.
void RegisterBoardTemplates();
/// The sprites that those views look up.
void FillBoardResources(ResourceManager& resources);

} // namespace Kelmo
