#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/Data/Design/VisitorValue.h"
#include "Scripts/UI/Museum/CuratorController.h"

namespace Kelmo {

/// The sprite sets "Visitors/KIND_01", "_02" and so on.
std::vector<VisitorResource> FigureSprites(std::string_view kind);

void RegisterVisitorTemplate();
/// Hidden, on the walking line of a floor.
NodeOf<CuratorController> Curator(Node scenery);

} // namespace Kelmo
