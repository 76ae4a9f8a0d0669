#pragma once

#include "Runtime/DB/Container/TableContainer.h"
#include "Runtime/Singleton/ComponentHardBase.h"

namespace Kelmo {

/// A record whose values are authored in plain members.
class ScriptableRecordContainer : public RecordContainer {
public:
    /// Copies the authored values into the record's variables.
    virtual void ApplyInspectorValue() = 0;
};

/// A data asset of records, as the storage sees it.
class IScriptableDataBase : public Referable {
public:
    virtual bool Suits(const ITableContainer& table) const = 0;
    virtual std::vector<std::shared_ptr<RecordContainer>> Records() const = 0;
};

/// Authored records for tables of `T`; given to `Resources::RegisterAsset`.
template <class T>
class ScriptableDataBase : public IScriptableDataBase {
public:
    bool Suits(const ITableContainer& table) const final { return table.As<TableContainer<T>>() != nullptr; }
    std::vector<std::shared_ptr<RecordContainer>> Records() const final { return {List.begin(), List.end()}; }

    std::vector<std::shared_ptr<T>> List;
};

struct ScriptableStorageParameter {
    std::string Path;
};

/// Adds the very records of a data asset to a table, which it does not empty first. It can do nothing else.
class ScriptableStorage final : public ComponentHardBase<ScriptableStorage>, public ITableStorage {
public:
    std::string_view StorageType() const override { return "ScriptableStorage"; }
    /// Code 1 without a `ScriptableStorageParameter`; code 2 when there is no asset of the table's row type.
    void Load(ITableContainer& table, ResultCallback callback, const std::any& parameter) override;

    void Save(ITableContainer&, ResultCallback, const std::any&) override { throw NotImplemented(); }
    Task<Result> LoadAsync(ITableContainer&, std::any) override { throw NotImplemented(); }
    void Push(ITableContainer&, const ResultCallback&) { throw NotImplemented(); }
    void Pull(ITableContainer&, const ResultCallback&, const std::any&) { throw NotImplemented(); }
};

} // namespace Kelmo
