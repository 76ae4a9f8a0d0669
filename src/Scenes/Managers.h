#pragma once

#include "Runtime/Translate/TranslateManager.h"
#include "Scenes/Kit/Node.h"
#include "Scripts/Util/DimmedManager.h"
#include "Scripts/Util/ResourceManager.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo {

/// What the screens of a scene share.
struct Managers {
    TranslateManager& translations;
    /// It holds the icons; the builders of the screens add their own art.
    ResourceManager& resources;
    SoundManager& sound;
    DimmedManager& blocker;
};

Managers BuildManagers(Node root, Node canvas);

} // namespace Kelmo
