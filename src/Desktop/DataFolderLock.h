#pragma once

#include "Desktop/FileDescriptor.h"
#include "Engine/Host/IFileSystem.h"

namespace Kelmo {

/// Claims a data folder for one instance of the game, making it if it is missing. The claim ends with the process,
/// however that ends. Folders that were made and never written to are removed again.
class DataFolderLock {
public:
    /// Throws `FileError` when the folder cannot be written to or another instance holds it.
    explicit DataFolderLock(const Path& folder);

private:
    /// Remembers which folders of a path do not exist yet, and at its end removes those that are empty.
    class NewFolders {
    public:
        explicit NewFolders(Path path);
        NewFolders(const NewFolders&) = delete;
        NewFolders& operator=(const NewFolders&) = delete;
        ~NewFolders();

        void Keep() { deepestFirst.clear(); }

    private:
        std::vector<Path> deepestFirst;
    };

    FileDescriptor handle;
    NewFolders newFolders;
};

} // namespace Kelmo
