#pragma once

#include "Runtime/DB/Storage/LocalStorage.h"

namespace Kelmo {

struct ResourceStorageParameter {
    std::string Path;
};

/// Reads the tables that ship with the game. A missing one loads as empty; saving writes nothing and succeeds.
class ResourceStorage final : public LocalStorage {
public:
    static ResourceStorage& GetInstance();

    /// The resource at the path up to its first dot; empty when it cannot be had.
    static std::string ReadAsset(std::string_view path);

    std::string_view StorageType() const override { return "ResourceStorage"; }
    void Save(ITableContainer&, ResultCallback callback, const std::any&) override { callback({}); }

private:
    Result Read(ITableContainer& table, const std::any& parameter) override;
};

} // namespace Kelmo
