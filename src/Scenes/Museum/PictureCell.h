#pragma once

#include "Runtime/TableView/TableCell.h"
#include "Scenes/Kit/Node.h"

namespace Kelmo {

/// The place of one picture on a floor, for a layout that makes it as high as the floor.
NodeOf<TableCell> PictureCell(Node parent);

} // namespace Kelmo
