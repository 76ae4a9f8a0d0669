#pragma once

#include "Support/Driver.h"
#include "Support/FaultyFileSystem.h"
#include "Support/TemporaryFolder.h"

#include <list>

namespace Kelmo {

/// A running application without a scene, with the real assets and a data folder of its own.
/// `host`, `info` and `settings` may be changed for the next launch.
class Sandbox : public Driver {
public:
    Sandbox();
    ~Sandbox() { Quit(); }

    /// Quits the running application, if any, and starts another on the same data folder.
    void Relaunch() { Launch(info, settings); }
    /// Gives the next launch a new, empty data folder, as if on another device. Like the first, it is removed after
    /// the application has quit, however the test ends.
    void MoveToNewDevice() { info.dataFolder = otherDevices.emplace_back().Get(); }

    TemporaryFolder dataFolder;
    std::shared_ptr<FaultyFileSystem> files = std::make_shared<FaultyFileSystem>();
    AppInfo info;
    Settings settings;

private:
    std::list<TemporaryFolder> otherDevices;
};

} // namespace Kelmo
