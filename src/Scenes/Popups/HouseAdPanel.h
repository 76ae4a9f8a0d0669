#pragma once

#include "Runtime/LocalAds/LocalAdsController.h"
#include "Scenes/Kit/Node.h"

namespace Kelmo {

/// The panel that serves ads where the network has none, with the apps that the settings list.
Ref<LocalAdsController> BuildHouseAdPanel(Node canvas);

} // namespace Kelmo
