#pragma once

#include "Runtime/UI/Popups/CheckInRewardPopup.h"
#include "Scenes/Kit/Node.h"

namespace Kelmo {

/// The library's check-in popup for a cycle of seven days, hidden until it is opened. Rewards look best 56 units wide.
Ref<CheckInRewardPopup> BuildCheckInPopup(Node canvas);

} // namespace Kelmo
