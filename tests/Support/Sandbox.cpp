/*
 * Prepares a repeatable first launch from the shipped settings, then starts it.
 */
#include "Support/Sandbox.h"

#include "Desktop/AssetFolder.h"
#include "Desktop/SettingsFile.h"

namespace Kelmo {
namespace {

constexpr std::chrono::sys_days FIRST_DAY{std::chrono::year{2024} / 3 / 15};

} // namespace

Sandbox::Sandbox() {
    info = {.version = "1.0.0", .dataFolder = dataFolder.Get(), .assetFolder = FindAssetFolder(), .seed = 1};
    settings = ReadSettings(info.assetFolder / "settings.toml");
    info.identifier = settings.String("app.identifier");
    host.files = files;
    // The clock starts at nine on a fixed day, so results that depend on it don't vary between
    // runs.
    host.clock->start = FIRST_DAY + std::chrono::hours(9);
    Relaunch();
}

} // namespace Kelmo
