/*
 * Reads, lists, replaces, renames and removes files, mostly through POSIX calls whose failures
 * become a FileError with the file and the cause from errno. Replacing goes through a draft beside
 * the target, so a reader finds either the old bytes or the new ones, not a half-written file.
 * Listing is lenient: a folder that cannot be opened gives an empty list.
 */
#include "Desktop/PosixFileSystem.h"

#include "Desktop/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

namespace Kelmo {
namespace {

constexpr size_t READ_CHUNK = size_t{64} * 1024;
constexpr mode_t OWNER_ONLY = 0600;

// Relies on errno, so no other call that may change it can come between the failure and this.
[[noreturn]] void Fail(std::string_view verb, const Path& file) {
    const std::string cause = std::generic_category().message(errno);
    throw FileError(fmt::format("Cannot {} {}: {}", verb, file.string(), cause));
}

// One write may take only part of the bytes, so the loop drops what was taken and goes on. An
// interrupted write returns -1, counts as 0 bytes and is tried again.
bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

} // namespace

bool PosixFileSystem::Exists(const Path& path) const {
    return access(path.c_str(), F_OK) == 0;
}

std::string PosixFileSystem::Read(const Path& file) const {
    const FileDescriptor source(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source) {
        Fail("read", file);
    }
    std::string bytes;
    std::array<char, READ_CHUNK> chunk;
    // Only 0, the end of the file, ends the loop; -1 counts as true and reaches the errno test
    // below.
    while (const ssize_t count = read(source.Get(), chunk.data(), chunk.size())) {
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<size_t>(count));
        } else if (errno != EINTR) {
            Fail("read", file);
        }
    }
    return bytes;
}

std::vector<Path> PosixFileSystem::List(const Path& folder) const {
    std::vector<Path> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored)) {
            files.push_back(entry.path());
        }
    }
    // Directories are read in no particular order.
    std::ranges::sort(files);
    return files;
}

void PosixFileSystem::Replace(const Path& file, std::string_view bytes) {
    // A folder that could not be made shows up when the draft is opened.
    std::error_code reportedByOpen;
    std::filesystem::create_directories(file.parent_path(), reportedByOpen);

    // In the same folder, because a rename cannot cross file systems: "a.txt" is drafted as
    // ".a.txt.new".
    const Path draft = file.parent_path() / ("." + file.filename().string() + ".new");
    const FileDescriptor target(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, OWNER_ONLY));
    // The bytes must be on disk before the rename, or a power cut could leave the new file without
    // its contents.
    const bool isWritten = target && WriteAll(target, bytes) && (!waitsForDisk || fsync(target.Get()) == 0);
    if (!isWritten || std::rename(draft.c_str(), file.c_str()) != 0) {
        // Removing the draft may change errno, which Fail still needs.
        const int cause = errno;
        unlink(draft.c_str());
        errno = cause;
        Fail("write", file);
    }
}

void PosixFileSystem::Rename(const Path& from, const Path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        Fail("write", to);
    }
}

void PosixFileSystem::Remove(const Path& file) {
    // A file that is already gone counts as removed.
    if (std::remove(file.c_str()) != 0 && errno != ENOENT) {
        Fail("remove", file);
    }
}

} // namespace Kelmo
