/*
 * Saves and loads tables as files and remembers the key of each table. The key map is the shared
 * state: `Read` may fill it from its parameter, and both `Save` and `Read` take the key from it. A
 * table saved before it has a key is therefore written as plain text.
 */
#include "Runtime/DB/Storage/FileStorage.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Runtime/DB/Json/JsonConvertor.h"
#include "Runtime/DB/Storage/FileStorageUtil.h"

namespace Kelmo {

FileStorage& FileStorage::GetInstance() {
    return Global<FileStorage>();
}

void FileStorage::SetEncryptKey(const std::string& tableName, std::string_view key) {
    // An empty key is stored as well. The entry then marks the table as plain, and `Read` ignores
    // a key offered by its parameter.
    encryptKeys[tableName] = key.empty() ? "" : FileStorageUtil::PadKey(key);
}

std::string FileStorage::GetEncryptKey(const std::string& tableName) const {
    const auto found = encryptKeys.find(tableName);
    return found == encryptKeys.end() ? "" : found->second;
}

void FileStorage::Save(ITableContainer& table, ResultCallback callback, const std::any&) {
    const std::string text = JsonConvertor::ToFormattedString(table);
    const std::string fileName = FileStorageUtil::GetFileName(table.Name());
    Result result{.Path = FileStorageUtil::GetPath(fileName), .HashCode = FileStorageUtil::HashText(text)};
    try {
        FileStorageUtil::Write(text, fileName, GetEncryptKey(table.Name()));
    } catch (const std::exception& error) {
        Log::Warning("[FileStorage] {}", error.what());
        result.Code = ResultCode::ErrorFile;
    }
    // Stands outside the `try`, so an exception from the callback is not taken for a failed write.
    callback(result);
}

Result FileStorage::Read(ITableContainer& table, const std::any& parameter) {
    if (parameter.has_value()) {
        const std::string& key = std::any_cast<const FileStorageParameter&>(parameter).EncryptKey;
        if (!key.empty() && !encryptKeys.contains(table.Name())) {
            SetEncryptKey(table.Name(), key);
        }
    }
    return FileStorageUtil::LoadByFile(table, GetEncryptKey(table.Name()));
}

} // namespace Kelmo
