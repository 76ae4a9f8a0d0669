#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

class GameManager;
class ResourceManager;
class TranslateManager;

struct HudParts {
    /// Its right end is left free.
    Node headBar;
};

/// Gives the play screen its display, visitor toast and tutorial. The screen must have its board and its picker;
/// `bottomBar` is the tray that slides with the head bar.
HudParts BuildHud(NodeOf<GameManager> screen, Node bottomBar);

/// The faces of the piece toggle and the titles of a clear.
void FillHudResources(ResourceManager& resources, TranslateManager& translations);

} // namespace Kelmo
