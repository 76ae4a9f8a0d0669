#pragma once

#include "Runtime/DB/Storage/ITableStorage.h"
#include "Runtime/Singleton/ComponentHardBase.h"

namespace Kelmo {

struct SyncStorageParameter {
    enum class SyncTarget { WebStorageOnly, FileStorageOnly, All };

    SyncTarget Target = SyncTarget::WebStorageOnly;
};

/// For tables that live on a server and have a local file too. A load reads the file, the download or both, in that
/// order, and adds to the rows that the table has. A save writes the file only, and throws when it cannot.
class SyncStorage final : public ComponentHardBase<SyncStorage>, public ITableStorage {
public:
    // Entries of the table's header: its address, and its own file key if it has one.
    static constexpr std::string_view LOAD_URL_KEY = "syncstorageLoadURL";
    static constexpr std::string_view ENCRYPT_KEY = "syncstorageEncryptKey";

    static ITableStorage& GetInstance() { return Instance(); }

    std::string_view StorageType() const override { return "SyncStorage"; }
    void Save(ITableContainer& table, ResultCallback callback, const std::any& parameter) override;
    /// Needs a `SyncStorageParameter`.
    void Load(ITableContainer& table, ResultCallback callback, const std::any& parameter) override;
    /// Downloads the table. When its header has no address, that is logged and nothing is reported.
    void Pull(ITableContainer& table, ResultCallback callback);

    Task<Result> LoadAsync(ITableContainer&, std::any) override { throw NotImplemented(); }
    void Push(ITableContainer&, const ResultCallback&) { throw NotImplemented(); }

private:
    void Awake() override;
};

} // namespace Kelmo
