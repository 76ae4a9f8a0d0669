#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/UI/Museum/StageController.h"

namespace Kelmo {

class ResourceManager;

/// The museum screen and the pool of twinkles. Its `menuBar` is left for the caller, as the bar needs the museum too.
NodeOf<StageController> BuildMuseum(Node canvas, Ref<SoundManager> sounds);

/// The wallpapers, the frames, the visitors and their emotions.
void FillMuseumResources(ResourceManager& resources);

} // namespace Kelmo
