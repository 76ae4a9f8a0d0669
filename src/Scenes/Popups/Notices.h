#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

/// Standing on the panel's upper edge, as on every notice.
Node AddCurator(Node panel);

void BuildConfirmPopup(Node canvas);
void BuildExitPopup(Node canvas);

} // namespace Kelmo
