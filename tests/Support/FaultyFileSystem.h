#pragma once

#include "Desktop/PosixFileSystem.h"

#include <functional>

namespace Kelmo {

/// Real files, whose writes can be made to fail as on a full disk.
class FaultyFileSystem : public PosixFileSystem {
public:
    FaultyFileSystem() { waitsForDisk = false; }

    void Replace(const Path& file, std::string_view bytes) override {
        if (failsWrite && failsWrite(file)) {
            throw FileError("Cannot write " + file.string() + ": No space left on device");
        }
        PosixFileSystem::Replace(file, bytes);
    }

    /// Asked before each write.
    std::function<bool(const Path&)> failsWrite;
};

} // namespace Kelmo
