#pragma once

#include "Engine/Host/IFileSystem.h"

namespace Kelmo {

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Get() const { return path; }

private:
    Path path;
};

} // namespace Kelmo
