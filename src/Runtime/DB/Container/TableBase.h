#pragma once

#include "Runtime/DB/Container/RecordContainer.h"
#include "Runtime/DB/Storage/ITableStorage.h"

namespace Kelmo {

/// All of a table but its rows: its name, header and properties, its storage, and its entry in the registry.
class TableBase : public ITableContainer {
public:
    static constexpr std::string_view AUTO_INCREASE_NUMBER = "__AutoIncreaseNumber__";

    const std::string& Name() const final { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    std::string PrimaryKey() const final;
    MutableDictionaryContainer& Header() final { return header; }
    MutableDictionaryContainer& Property() final { return property; }
    const MutableDictionaryContainer& Property() const final { return property; }

    /// Hands out 1, 2, 3 and so on. The counter is saved with the table.
    int AutoIncreaseNumber();
    /// Merges the row into the first one with the same primary key, or adds it. Throws without a primary key.
    void AddWithoutDuplication(const std::shared_ptr<RecordContainer>& row);

    /// Without a storage, the three operations below throw.
    void SetStorage(ITableStorage& newStorage) { storage = newStorage; }
    /// A successful save or load is recorded in the registry before the callback hears of it.
    void Save(ResultCallback callback = {}, const std::any& parameter = {});
    void Load(ResultCallback callback = {}, const std::any& parameter = {});
    /// Leaves the registry alone.
    Task<Result> LoadAsync(std::any parameter = {}) { return storage->LoadAsync(*this, std::move(parameter)); }

    DataType Type() const final { return DataType::Table; }
    void BuildVariable(IStringParser& parser) final { parser.BuildTableContainer(*this); }
    void BuildFormattedString(IStringFormatter& formatter) const final { formatter.BuildFormattedString(*this); }

    Callbacks<> OnChangeCountActions;
    Callbacks<const Result&> OnSave;
    // What `Load` learns from the registry.
    /// The table was not known before this launch.
    Callbacks<> OnSetup;
    /// It was last kept by another storage: the old and the new type.
    Callbacks<std::string_view, std::string_view> OnMigration;
    /// Its text is not the one that was last recorded.
    Callbacks<> OnHashCodeError;

protected:
    /// Throws until the table service has begun to load.
    explicit TableBase(std::string name);

private:
    void RecordSave(const Result& result);
    void RecordLoad(const Result& result);

    std::string name;
    MutableDictionaryContainer header;
    MutableDictionaryContainer property;
    Ref<ITableStorage> storage;
};

} // namespace Kelmo
