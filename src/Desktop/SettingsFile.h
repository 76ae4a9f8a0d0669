#pragma once

#include "Engine/Core/Settings.h"
#include "Engine/Host/IFileSystem.h"

namespace Kelmo {

/// Reads a TOML file of texts, integers, flags and lists of texts. Throws, naming the file and the cause.
Settings ReadSettings(const Path& file);

/// Overrides single keys from another such file. A key that `settings` lacks, or holds as another kind, throws.
void OverrideSettings(Settings& settings, const Path& file);

} // namespace Kelmo
