#pragma once

#include "Engine/Core/Task.h"

#include <string>

namespace Kelmo::ZefUtil::DataMigration {

/// The client of the server that holds a backup until another device fetches it. Requests and replies are encrypted
/// with the cipher's default key. A request that cannot be made faults its task.
struct BackupService {
    /// A member that the server left out, or that is no scalar, is empty.
    struct Reply {
        /// A reply came, could be read, and reports no error.
        bool isSuccess = false;
        /// Why not, for the player.
        std::string message;
        std::string backupId;
        std::string data;
        /// The app that made the backup.
        std::optional<std::string> appId;
    };

    Task<Reply> Backup(std::string userId, std::string data) const;
    Task<Reply> Restore(std::string backupId) const;
    /// Lets the server delete the backup.
    Task<Reply> CompleteBackup(std::string backupId) const;

    /// The base address.
    std::string url;
    std::string appId;
};

} // namespace Kelmo::ZefUtil::DataMigration
