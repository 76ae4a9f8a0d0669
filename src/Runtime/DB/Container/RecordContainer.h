#pragma once

#include "Engine/Core/Callbacks.h"
#include "Runtime/DB/Container/DictionaryContainer.h"

namespace Kelmo {

/// The base of every model. Its fields are plain members, registered in the order in which they are written:
///
///     class PixelValue : public RecordContainer {
///     public:
///         PixelValue() { AddManagedColumns({{"CD", Coordinate}, {"IG", IsInGem}}); }
///
///         VectorIntVariable Coordinate;
///         BoolVariable IsInGem;
///     };
///
/// Reading text updates them in place. What the text holds beyond them is kept, and written out again.
class RecordContainer : public MutableDictionaryContainer {
public:
    RecordContainer() = default;
    RecordContainer(const RecordContainer&) = delete;
    RecordContainer& operator=(const RecordContainer&) = delete;

    /// Registers members. A key that is taken keeps its place and gets the new value.
    void AddManagedColumns(std::initializer_list<Member> members) { AddMembers(members); }
    void AddManagedColumn(std::string_view key, IDataBase& member) { AddMembers({{key, member}}); }
    /// The same for a value that the record owns.
    void AddManagedColumn(std::string_view key, std::shared_ptr<IDataBase> value) { SetItem(key, std::move(value)); }

    /// False when the text cannot be read; the fields before the fault have changed by then.
    bool ParseJson(std::string_view text);
    /// Reads the other record's text into this one.
    void MergeCopyBy(const RecordContainer& other);

    void NotifyChanged(std::string_view message = {}) { OnChangedValueActions(*this, message); }

    DataType Type() const final { return DataType::Record; }
    void BuildVariable(IStringParser& parser) final;

    /// Called after a read and by `NotifyChanged`; not when a single field is set.
    Callbacks<RecordContainer&, std::string_view> OnChangedValueActions;
    /// The table that took the record last, while it holds it.
    Ref<ITableContainer> Parent;
};

using IRecordContainer = RecordContainer;

} // namespace Kelmo
