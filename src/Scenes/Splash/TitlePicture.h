#pragma once

#include "Scenes/Kit/Node.h"

namespace Kelmo {

/// The logo over a corner of the museum, covering `screen`. The splash and the home screen both show it, so one runs
/// into the other unseen.
void BuildTitlePicture(Node screen);

} // namespace Kelmo
