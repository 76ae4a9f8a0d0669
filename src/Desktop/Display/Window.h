#pragma once

#include "Engine/Host/Host.h"
#include "Engine/Scene/AppInfo.h"

namespace Kelmo {

/// Opens the game's window and gives the host its `display`, `input`, `font` and `images`. The window is resizable and
/// letterboxed, is drawn in software where there is no GPU, and closes when the host lets go of it. From now on SIGTERM
/// and SIGINT arrive as a request to quit. Its icon is the resource "icon", if there is one.
///
/// Throws, with a message for the player, when there is no display or the font is not installed.
void OpenWindow(Host& host, const std::string& title, const AppInfo& info);

} // namespace Kelmo
