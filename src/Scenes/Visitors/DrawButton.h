#pragma once

#include "Scenes/Kit/Buttons.h"

namespace Kelmo {

/// A button that buys a visitor draw: its name over a price that a `DrawPrice` fills in.
struct DrawButtonParts {
    ButtonNode button;
    NodeOf<Image> icon;
    NodeOf<Text> price;
    Badge tickets;
};

DrawButtonParts DrawButton(Node parent, Face face, std::string name, std::string_view labelId);

} // namespace Kelmo
