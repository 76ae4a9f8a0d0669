/*
 * Turns each backup operation into one encrypted web request and its answer into a Reply. The
 * public methods only choose the path and the members to send; Post does the sending, and TextIn
 * picks the reply's fields out of the returned record. The base address and app id come from the
 * service object.
 */
#include "Runtime/DataMigration/BackupService.h"

#include "Engine/Scene/AppInfo.h"
#include "Runtime/DB/Storage/Web/WebStorage.h"

namespace Kelmo::ZefUtil::DataMigration {
namespace {

using Reply = BackupService::Reply;

/// The player cannot leave while a request runs. One that stalls is given up sooner; this ends one that trickles.
constexpr int TIMEOUT_SECONDS = 120;

// Tells three cases apart: a missing key gives no value, a key whose value is no scalar gives an
// empty text, and a scalar gives its text.
std::optional<std::string> TextIn(const RecordContainer& record, std::string_view key) {
    const auto value = record.TryGetValue(key);
    if (!value) {
        return std::nullopt;
    }
    const auto variable = value->AsVariable();
    return variable ? variable->AsString() : "";
}

// Takes its arguments by value because the coroutine goes on after its caller's temporaries are
// gone. Being a coroutine, it also delivers the exception for an empty address through the task.
Task<Reply> Post(std::string url, std::string path, std::vector<std::pair<std::string, std::string>> members) {
    if (url.empty()) {
        throw std::runtime_error("The backup service has no address");
    }
    const auto param = std::make_shared<WebStorageParameter>();
    param->Url = url + path;
    param->ShouldEncrypt = true;
    param->Param = std::move(members);
    param->DefaultWebTimeout = TIMEOUT_SECONDS;
    const auto [result, record] =
        co_await WebStorage::Instance().SendRecordAsync(std::make_shared<RecordContainer>(), param);
    // Without a record there is nothing to read, so the default Reply stands, with isSuccess false
    // and no message.
    if (!record) {
        co_return {};
    }
    co_return {.isSuccess = result.IsSuccess(),
               .message = TextIn(*record, "message").value_or(""),
               .backupId = TextIn(*record, "backupId").value_or(""),
               .data = TextIn(*record, "data").value_or(""),
               .appId = TextIn(*record, "appId")};
}

} // namespace

Task<Reply> BackupService::Backup(std::string userId, std::string data) const {
    return Post(url, "/BackupData",
                {{"data", std::move(data)},
                 {"userId", std::move(userId)},
                 {"appId", appId},
                 {"version", AppInfo::Current().version}});
}

Task<Reply> BackupService::Restore(std::string backupId) const {
    return Post(url, "/RestoreData", {{"backupId", std::move(backupId)}, {"appId", appId}});
}

// Needs the same backupId that Restore was given.
Task<Reply> BackupService::CompleteBackup(std::string backupId) const {
    return Post(url, "/CompleteRestore", {{"backupId", std::move(backupId)}, {"appId", appId}});
}

} // namespace Kelmo::ZefUtil::DataMigration
