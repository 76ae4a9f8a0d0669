#pragma once

#include "Engine/Host/IFileSystem.h"

namespace Kelmo {

/// The assets beside the running program, or those installed with it. Throws when there are none.
Path FindAssetFolder();

} // namespace Kelmo
