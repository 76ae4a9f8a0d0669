#pragma once

#include "Runtime/DataMigration/BackupService.h"
#include "Runtime/UI/Popups/CommonPopup.h"

namespace Kelmo::ZefUtil::DataMigration {

/// The dialogues that move a player's saves to another device: the old one exports them and is given a code, with
/// which the new one imports them during its first run.
///
/// While its popup is open it has the back key, which closes any dialogue but those of a running transfer and of a
/// completed import. Whatever goes wrong ends in a failure dialogue, with every file as it was.
class DataMigrationUtil : public Referable {
public:
    /// Opens the first dialogue, and makes `key` the cipher's default key. Throws when there is no popup.
    void Start(Ref<CommonPopup> popup, std::string appId, std::string key, std::string url);

private:
    void ConfirmExport();
    Task<> ExportAsync();
    void Import();
    Task<> RestoreAsync();

    /// Opens the popup as it has been set up, to be closed by the back key or a tap beside it.
    void OpenDismissible();
    void ShowNotice(std::string_view text);
    /// The player has no way out of this one.
    void ShowBlocking(std::string_view text);
    Action<> CloseAction() { return {this, &DataMigrationUtil::Close}; }
    void Close();

    BackupService service;
    Ref<CommonPopup> commonPopup;
};

} // namespace Kelmo::ZefUtil::DataMigration
