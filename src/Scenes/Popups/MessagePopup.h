#pragma once

#include "Runtime/UI/Popups/CommonPopup.h"
#include "Scenes/Kit/Node.h"

namespace Kelmo {

/// Hidden until it is opened, and then as high as the parts that it shows.
CommonPopup& BuildMessagePopup(Node canvas);

} // namespace Kelmo
