/*
 * Runs both sides of a save transfer through one shared popup. Start keeps the service settings,
 * sets the key and saves the back key's action; the player's choice then leads to ExportAsync, by
 * way of a confirmation, or to Import and RestoreAsync. Each step replaces the popup's content, so
 * the dialogues form a chain that Close ends by giving the back key back. Transfers show a
 * blocking dialogue first and then await the server.
 */
#include "Runtime/DataMigration/DataMigrationUtil.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Unicode.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/DB/Storage/AES256.h"
#include "Runtime/UIFlow/UIFlow.h"

namespace Kelmo::ZefUtil::DataMigration {
namespace {

constexpr std::string_view TITLE = "Data Migration";
// Counted in code points, not bytes.
constexpr int MAX_QUOTED_CHARACTERS = 160;
constexpr int MAX_QUOTED_LINES = 4;

/// As much of a server's text as leaves the dialogue's button on the screen.
std::string Excerpt(std::string_view text) {
    // PopCodePoint shortens this view from the front, so what remains tells both how much was
    // taken and whether anything was cut.
    std::string_view rest = text;
    // Whichever limit is met first ends the quote. "a\nb\nc\nd\ne" stops after its fourth line
    // break and gets "..." in place of the "e"; a text of exactly 160 characters in one line is
    // quoted whole, without dots.
    for (int characters = 0, lines = 0; !rest.empty() && characters < MAX_QUOTED_CHARACTERS && lines < MAX_QUOTED_LINES;
         ++characters) {
        lines += PopCodePoint(rest) == '\n' ? 1 : 0;
    }
    return std::string(text.substr(0, text.size() - rest.size())) + (rest.empty() ? "" : "...");
}

void LogFailure(std::string_view cause) {
    Log::Warning("[DataMigration] {}", cause);
}

/// An error on the way reads as a request without a reply.
Task<BackupService::Reply> OrFailure(Task<BackupService::Reply> request) {
    // The await must stand inside the try, since that is where a faulted task throws.
    try {
        co_return co_await request;
    } catch (const std::exception& error) {
        LogFailure(error.what());
    }
    co_return {};
}

// A coroutine of its own, so that an exception from collecting the tables lands in the task and
// OrFailure catches it. Called directly in ExportAsync, TableService::Backup would throw outside
// that try.
Task<BackupService::Reply> SendTables(BackupService service) {
    co_return co_await service.Backup(TableService::UserId(), TableService::Backup());
}

bool RestoreTables(std::string_view backup) {
    const Result result = TableService::Restore(backup);
    if (!result.IsSuccess()) {
        LogFailure(result.Message);
    }
    return result.IsSuccess();
}

} // namespace

void DataMigrationUtil::Start(Ref<CommonPopup> popup, std::string appId, std::string key, std::string url) {
    // Checked before anything is changed, so a failed start leaves the cipher key and the back key
    // as they were.
    if (!popup) {
        throw std::invalid_argument("Need setup data migration");
    }
    commonPopup = std::move(popup);
    service = {std::move(url), std::move(appId)};
    AES256::SetKey(std::move(key));
    // Must come before the first dialogue, which sets its own back key action; Close restores the
    // one saved here.
    UIFlow::Instance().BackupBackKeyAction();

    constexpr std::string_view OFFER = "You can transfer data to another device.";
    const Action<> import{this, &DataMigrationUtil::Import};
    // Export is offered only when IsSetup is false. Import is offered in both cases, but then
    // answers with a notice instead of asking for a code.
    if (TableService::IsSetup()) {
        commonPopup->Confirm(OFFER, "Import Data", import);
    } else {
        commonPopup->Select(OFFER, "Export Data", "Import Data", {this, &DataMigrationUtil::ConfirmExport}, import);
    }
    commonPopup->SetTitle(TITLE);
    commonPopup->SetCloseButton(CloseAction());
    OpenDismissible();
}

void DataMigrationUtil::ConfirmExport() {
    commonPopup->Confirm("Do you want\nto back up your data\nto the server?", "Yes",
                         {this, &DataMigrationUtil::ExportAsync});
    commonPopup->SetTitle(TITLE);
    commonPopup->SetBottomButton("Cancel", CloseAction());
    commonPopup->SetCloseButton(CloseAction());
    OpenDismissible();
}

Task<> DataMigrationUtil::ExportAsync() {
    ShowBlocking("Data is being sent");
    const BackupService::Reply reply = co_await OrFailure(SendTables(service));
    // A backup is of no use without its code. The comparison also demands that the code fits the
    // dialogue uncut, since Excerpt would add dots to a longer one, and half a code could not be
    // entered elsewhere.
    const bool hasCode = !reply.backupId.empty() && Excerpt(reply.backupId) == reply.backupId;
    if (!reply.isSuccess || !hasCode) {
        ShowNotice("Backup creation failed\nPlease try again\n" + Excerpt(reply.message));
        co_return;
    }
    // No stray tap may take the code away before it has been noted.
    ShowBlocking(
        "Backup complete\n\n" + reply.backupId +
        "\n\nEnter the code above\non the device to be migrated\nBackup data will be deleted\nafter 24 hours.");
    // ShowBlocking has just emptied the back key's action. Setting it again makes the back key the
    // one way to close this dialogue.
    UIFlow::Instance().SetBackKeyAction(CloseAction());
}

void DataMigrationUtil::Import() {
    if (!TableService::IsSetup()) {
        ShowNotice("You can receive data\nonly during the first run\nafter installation.");
        return;
    }
    commonPopup->Input("Input backup code", "Confirm", "", "", {this, &DataMigrationUtil::RestoreAsync}, CloseAction());
    OpenDismissible();
}

Task<> DataMigrationUtil::RestoreAsync() {
    ShowBlocking("Data is being recovered");
    // Kept in a local because it is needed again after the await, to complete the backup.
    const std::string code = commonPopup->InputText();
    const BackupService::Reply reply = co_await OrFailure(service.Restore(code));
    // Comes before RestoreTables, so data of another app never reaches the tables. A reply that
    // names no app passes.
    if (reply.isSuccess && reply.appId && *reply.appId != service.appId) {
        ShowNotice("Failed Migration\n Check app id\n" + Excerpt(*reply.appId));
    } else if (!reply.isSuccess || !RestoreTables(reply.data)) {
        ShowNotice("Failed Migration\n Check backup code\n" + Excerpt(reply.message));
    } else {
        ShowBlocking("Data migration is complete\nPlease restart the game");
        // Sent only once the tables are restored, so a failed import leaves the backup on the
        // server for another try with the same code. The player is told of the success first and
        // need not wait for this request.
        co_await service.CompleteBackup(code);
    }
}

// Expects the popup's content to be set already.
void DataMigrationUtil::OpenDismissible() {
    commonPopup->SetDimmed(CloseAction());
    commonPopup->Open();
    UIFlow::Instance().SetBackKeyAction(CloseAction());
}

void DataMigrationUtil::ShowNotice(std::string_view text) {
    commonPopup->Confirm(text, "Confirm", CloseAction());
    OpenDismissible();
}

void DataMigrationUtil::ShowBlocking(std::string_view text) {
    commonPopup->Dimmed(text);
    commonPopup->Open();
    // An empty action replaces the closing one that an earlier dialogue left on the back key.
    UIFlow::Instance().SetBackKeyAction({});
}

void DataMigrationUtil::Close() {
    commonPopup->Close();
    UIFlow::Instance().RestoreBackKeyAction();
}

} // namespace Kelmo::ZefUtil::DataMigration
