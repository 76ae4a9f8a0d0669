#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

void BuildConfirmPopup(Node canvas);
void BuildExitPopup(Node canvas);

} // namespace Kelmo
