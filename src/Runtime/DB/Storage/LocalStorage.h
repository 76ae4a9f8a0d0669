#pragma once

#include "Runtime/DB/Storage/ITableStorage.h"

namespace Kelmo {

/// A storage that answers within the call. Loading empties the table first. A parameter of a wrong type throws.
class LocalStorage : public Referable, public ITableStorage {
public:
    static constexpr std::string_view FILE_NAME_PREFIX = "zdb_";

    void Load(ITableContainer& table, ResultCallback callback, const std::any& parameter) final {
        table.Clear();
        Pull(table, std::move(callback), parameter);
    }

    Task<Result> LoadAsync(ITableContainer& table, std::any parameter) final {
        table.Clear();
        co_return Read(table, parameter);
    }

    /// Adds the stored rows to those that the table has.
    void Pull(ITableContainer& table, const ResultCallback& callback, const std::any& parameter) {
        callback(Read(table, parameter));
    }

private:
    virtual Result Read(ITableContainer& table, const std::any& parameter) = 0;
};

} // namespace Kelmo
