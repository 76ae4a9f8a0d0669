#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

/// With the flights of dia and gold that end in it, and their template.
void BuildGoodsBar(Node canvas);

} // namespace Kelmo
