/*
 * Declares the builder of the settings page, which returns the popup that controls it.
 */
#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/UI/Popups/SettingPopup.h"

namespace Kelmo {

// The popup keeps using the sound manager that it is given here.
SettingPopup& BuildSettingsPage(Node canvas, SoundManager& soundManager);

} // namespace Kelmo
