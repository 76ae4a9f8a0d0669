#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/Game/Hud/VisitorToastController.h"

namespace Kelmo {

/// It lies on the head bar, beside the pause button, so it hides nothing of the board and leaves with the bar.
/// Its confetti falls over `screen`.
Ref<VisitorToastController> BuildVisitorToast(Node headBar, Node screen, Node restoreOffer);

} // namespace Kelmo
