/*
 * Looks for the assets relative to the program's real path, so the working folder does not matter:
 * /usr/bin/kelmo gives /usr/bin/assets, then /usr/share/kelmo.
 */
#include "Desktop/AssetFolder.h"

namespace Kelmo {

Path FindAssetFolder() {
    const Path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const Path& folder : {programFolder / "assets", programFolder.parent_path() / "share/kelmo"}) {
        if (std::filesystem::exists(folder / "settings.toml")) {
            return folder;
        }
    }
    throw FileError("The game's assets are missing: " + (programFolder / "assets").string());
}

} // namespace Kelmo
