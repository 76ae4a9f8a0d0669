#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Registry.h"
#include "Engine/Host/IFileSystem.h"

#include <cstdint>
#include <string>

namespace Kelmo {

/// The facts of one run, fixed at its launch.
struct AppInfo {
    static const AppInfo& Current() { return Global<AppInfo>(); }

    std::string version;
    std::string identifier;
    /// In English: "English", "Korean".
    std::string language = "English";
    Path dataFolder;
    Path assetFolder;
    /// In screen units, whatever the size of the window. All of it is safe to draw on.
    Vec2Int screenSize{720, 1280};
    uint64_t seed = 0;
};

} // namespace Kelmo
