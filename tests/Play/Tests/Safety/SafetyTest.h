#pragma once

#include "Play/Tests/PurseTest.h"

namespace Kelmo {

/// For the tests that nothing saved is ever lost. They launch the game many times, so it draws nothing.
class SafetyTest : public PurseTest {
protected:
    /// The bytes of each file in the data folder.
    using Folder = std::map<Path, std::string>;

    SafetyTest() { host.display->isMinimised = true; }

    Folder ReadFolder() const {
        Folder folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(info.dataFolder)) {
            if (entry.is_regular_file()) {
                folder[entry.path()] = files->Read(entry.path());
            }
        }
        return folder;
    }

    /// Quits the game, and leaves these files and no others for the next launch.
    void PutBack(const Folder& folder) {
        Quit();
        std::filesystem::remove_all(info.dataFolder);
        for (const auto& [file, bytes] : folder) {
            files->Replace(file, bytes);
        }
    }
};

} // namespace Kelmo
