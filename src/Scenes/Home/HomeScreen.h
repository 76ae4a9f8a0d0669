#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/UI/Home/HomeController.h"

namespace Kelmo {

/// With the backdrop of the whole scene.
void BuildHomeScreen(Node canvas, Ref<MenuBarController> menuBar, Ref<LocalAdsController> localAds);

} // namespace Kelmo
