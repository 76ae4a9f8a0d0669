#pragma once

#include <map>
#include <string>

namespace Kelmo {

/// Numbers by name.
using Tally = std::map<std::string, int64_t>;

/// How much the process holds: "objects", "tweens" (playing or waiting for reuse), "subscriptions", "textures" and
/// "heap KB". The heap reads 0 under the sanitizers, which keep their own.
Tally TakeCensus();

} // namespace Kelmo
