/*
 * Loads tables from a local file, from a server or from both, and saves them to the file. File
 * text and server replies both go through `WebReply::ReadTable`. `Load` handles the file itself
 * and passes on to `Pull`, which starts `Download`; the callback travels along and is called by
 * whichever step comes last.
 */
#include "Runtime/DB/Storage/SyncStorage.h"

#include "Engine/Core/Settings.h"
#include "Engine/Scene/Http.h"
#include "Runtime/DB/Storage/FileStorageUtil.h"
#include "Runtime/DB/Storage/Web/WebReply.h"
#include "Runtime/DB/Storage/Web/WebStorage.h"

namespace Kelmo {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;

std::string KeyOf(ITableContainer& table) {
    const bool hasOwn = table.Header().ContainsKey(SyncStorage::ENCRYPT_KEY);
    return FileStorageUtil::PadKey(hasOwn ? table.Header().TextOf(SyncStorage::ENCRYPT_KEY)
                                          : Settings::Current().String("storage.sync_key"));
}

/// Stops when the table is destroyed.
Task<> Download(ITableContainer& table, ResultCallback callback) {
    WebStorage::AssertByTableHeader(table, {SyncStorage::LOAD_URL_KEY});
    const HttpResponse response = co_await Http::Get(table.Header().TextOf(SyncStorage::LOAD_URL_KEY));
    if (response.IsSuccess()) {
        callback(WebReply::ReadTable(response.body, table));
    } else {
        // A 404 is a `ProtocolError`; a failure with a status below 400 is a `ConnectionError`.
        const char* outcome = response.status >= FIRST_ERROR_STATUS ? "ProtocolError" : "ConnectionError";
        callback({.Code = ResultCode::ErrorNetwork, .Message = outcome});
    }
}

} // namespace

void SyncStorage::Awake() {
    Object().name = "ZefDBSyncStorage";
}

void SyncStorage::Save(ITableContainer& table, ResultCallback callback, const std::any&) {
    // An exception from here skips the callback, so the caller learns of a failed write only by
    // catching it.
    FileStorageUtil::Write(table.ToString(), FileStorageUtil::GetFileName(table.Name()), KeyOf(table));
    callback({});
}

void SyncStorage::Load(ITableContainer& table, ResultCallback callback, const std::any& parameter) {
    using enum SyncStorageParameter::SyncTarget;
    // Throws `std::bad_any_cast` when the parameter is empty or of another type.
    const auto target = std::any_cast<SyncStorageParameter>(parameter).Target;

    Result result;
    if (target != WebStorageOnly) {
        const std::string text =
            FileStorageUtil::ReadAndDecrypt(FileStorageUtil::GetTablePath(table.Name()), KeyOf(table));
        // A missing or empty file counts as a success, so with `All` the download still follows.
        result = text.empty() ? Result{} : WebReply::ReadTable(text, table);
    }
    // With `All`, a file that fails to convert ends the load here with its error. After a good one
    // its result is dropped, and the download reports instead, which keeps it to one callback.
    if (target == FileStorageOnly || !result.IsSuccess()) {
        callback(result);
    } else {
        Pull(table, std::move(callback));
    }
}

void SyncStorage::Pull(ITableContainer& table, ResultCallback callback) {
    Download(table, std::move(callback));
}

} // namespace Kelmo
