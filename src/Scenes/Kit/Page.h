#pragma once

#include "Scenes/Kit/Screens.h"

namespace Kelmo {

/// Covers `screen` with a cream page under an awning that bears the title and a close button. The awning leaves
/// `barHeight` to a bar above it. Gives the area between the awning and the menu bar.
struct PageFrame {
    Node body;
    ButtonNode close;
};
PageFrame Page(Node screen, std::string_view titleId, std::string closeName, float barHeight);

} // namespace Kelmo
