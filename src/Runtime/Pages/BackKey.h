#pragma once

/// For a panel that lies over whatever screen or page is current, and keeps the back key from it while it shows.
namespace Kelmo::BackKey {

void Suspend();
void Restore();

} // namespace Kelmo::BackKey
