#pragma once

#include "Engine/Host/Host.h"
#include "Engine/Scene/AppInfo.h"

namespace Kelmo {

/// The host with a window, sound and the real clock. Throws, naming the cause, when there is no display or no font.
Host OpenDesktopHost(const AppInfo& info);

} // namespace Kelmo
