#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Kelmo {

using Path = std::filesystem::path;

/// Its message names the file and the cause.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Every operation that fails throws `FileError`.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool Exists(const Path& path) const = 0;
    virtual std::string Read(const Path& file) const = 0;
    /// The files directly inside a folder, sorted; none when the folder is missing.
    virtual std::vector<Path> List(const Path& folder) const = 0;

    /// The one way to write a file: beside it, synced, then renamed. After a failure the old file is whole.
    /// Missing folders are made.
    virtual void Replace(const Path& file, std::string_view bytes) = 0;
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// Also removes an empty folder. A missing file is no failure.
    virtual void Remove(const Path& file) = 0;
};

} // namespace Kelmo
