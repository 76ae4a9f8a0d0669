/*
 * Makes, locks and probes the data folder, in that order. The missing folders are noted before any
 * is made; if a later step throws, the member that noted them is destroyed and takes the new,
 * empty ones away again.
 */
#include "Desktop/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>

namespace Kelmo {
namespace {

// The default cause reads `errno` at the call, so nothing that may change it can come between the
// failure and this.
[[noreturn]] void Refuse(const Path& folder, std::error_code cause = {errno, std::generic_category()}) {
    throw FileError(fmt::format("Cannot write to the data folder {}: {}", folder.string(), cause.message()));
}

/// Permissions do not tell about a read-only or virtual file system; trying does.
bool TakesFiles(const Path& folder) {
    std::string probe = (folder / ".probe-XXXXXX").string();
    const FileDescriptor file(mkstemp(probe.data()));
    return file && unlink(probe.c_str()) == 0;
}

} // namespace

DataFolderLock::DataFolderLock(const Path& folder) : newFolders(folder) {
    std::error_code error;
    if (std::filesystem::create_directories(folder, error); error) {
        Refuse(folder, error);
    }
    // The folder itself is locked, so there is no lock file to leave behind.
    handle = FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle) {
        Refuse(folder);
    }
    if (flock(handle.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The other instance may be about to write there, so the folder must not be removed under
        // it.
        newFolders.Keep();
        throw FileError(fmt::format("The data folder {} is in use by another instance of the game", folder.string()));
    }
    if (!TakesFiles(folder)) {
        Refuse(folder);
    }
}

DataFolderLock::NewFolders::NewFolders(Path path) {
    for (std::error_code ignored; path.has_relative_path() && !exists(path, ignored); path = path.parent_path()) {
        deepestFirst.push_back(path);
    }
}

DataFolderLock::NewFolders::~NewFolders() {
    // `rmdir` fails on a folder with content, which keeps those in use. A parent can only go once
    // its child has.
    for (const Path& folder : deepestFirst) {
        rmdir(folder.c_str());
    }
}

} // namespace Kelmo
