#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/UI/Museum/ArtworkController.h"

namespace Kelmo {

/// A blank artwork of one art unit; `SetImage` gives it its picture, size and frame.
NodeOf<ArtworkController> Artwork(Node parent);

/// The frames of grades 0 to 3 and the crown frame, hidden, as `ResourceManager` lists them.
std::vector<Ref<SceneObject>> BuildFrameTemplates(Node parent);
/// The pool that those frames take their twinkles from.
void BuildTwinkleManager(Node parent);

} // namespace Kelmo
