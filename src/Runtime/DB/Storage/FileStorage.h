#pragma once

#include "Runtime/DB/Storage/LocalStorage.h"

#include <map>

namespace Kelmo {

struct FileStorageParameter {
    /// Becomes the table's key at its first load, unless it has one. Later saves use it.
    std::string EncryptKey;
};

/// Keeps each table in a file of the data folder: its text, encrypted when the table has a key. A missing file loads as
/// an empty table. A save that fails leaves the old file whole.
class FileStorage final : public LocalStorage {
public:
    static constexpr std::string_view TYPE = "FileStorage";

    static FileStorage& GetInstance();

    void SetEncryptKey(const std::string& tableName, std::string_view key);
    /// In its padded form; empty for a table that is stored as plain text.
    std::string GetEncryptKey(const std::string& tableName) const;

    std::string_view StorageType() const override { return TYPE; }
    void Save(ITableContainer& table, ResultCallback callback, const std::any& parameter) override;

private:
    Result Read(ITableContainer& table, const std::any& parameter) override;

    std::map<std::string, std::string> encryptKeys;
};

} // namespace Kelmo
