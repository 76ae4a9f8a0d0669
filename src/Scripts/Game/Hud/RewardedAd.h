#pragma once

#include "Engine/Core/Action.h"
#include "Scripts/Data/Kinds.h"

namespace Kelmo {

/// Shows a rewarded ad over the play screen, whose input stays blocked until the reward has been given. When there is
/// no ad, or it is not watched to its end, `onFailed` runs and a notice says so.
void WatchRewardedAd(AdsPlacement placement, Action<> onRewarded, Action<> onFailed = {});

} // namespace Kelmo
