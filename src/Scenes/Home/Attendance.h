/*
 * Declares the builder of the popup for check-in rewards.
 */
#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

void BuildAttendancePopup(Node canvas);

} // namespace Kelmo
