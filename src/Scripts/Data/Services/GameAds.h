#pragma once

/// The game's side of the ads: rewarded ads where the player asks for one, and never an interstitial or a banner.
namespace Kelmo::GameAds {

/// Once in a run: adds the network, registers the placements, and has the screen dimmed and the music paused while an
/// ad plays.
void Wire();
/// Starts the sources and loads the first ads.
void Start();

} // namespace Kelmo::GameAds
