#pragma once

#include "Engine/Host/IFileSystem.h"

namespace Kelmo {

class PosixFileSystem : public IFileSystem {
public:
    bool Exists(const Path& path) const override;
    std::string Read(const Path& file) const override;
    std::vector<Path> List(const Path& folder) const override;
    void Replace(const Path& file, std::string_view bytes) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& file) override;

    /// Whether a write waits until the disk has it. Only tests and benchmarks turn this off.
    bool waitsForDisk = true;
};

} // namespace Kelmo
