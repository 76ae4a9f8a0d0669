#pragma once

#include "Runtime/DB/Container/ContainerInterfaces.h"

namespace Kelmo {

/// Stands at some place in a text. Each operation reads from there into its target and moves on, or throws.
class IStringParser {
public:
    virtual ~IStringParser() = default;

    /// Adds to the rows that the table has.
    virtual void BuildTableContainer(ITableContainer& table) = 0;
    virtual void BuildListContainer(IListContainer& list) = 0;
    /// An entry that cannot read its value is replaced by one that can.
    virtual void BuildMutableDictionaryContainer(MutableDictionaryContainer& dictionary) = 0;
    virtual void BuildDictionaryContainer(IDictionaryContainer& dictionary) = 0;
    virtual void BuildModelContainer(RecordContainer& record) = 0;
    /// Reads a quoted token, or else a bare one.
    virtual void BuildStringVariable(ITextValue& variable) = 0;
    /// Reads a bare token.
    virtual void BuildNumberVariable(ITextValue& variable) = 0;
    /// Reads a value of whichever kind comes next; nothing for the token null.
    virtual std::shared_ptr<IDataBase> BuildVariable() = 0;
    virtual bool IsAtString() = 0;

    /// Makes a `T` and reads it. `IDataBase` stands for any kind.
    template <class T>
    std::shared_ptr<T> BuildNew() {
        if constexpr (std::same_as<T, IDataBase>) {
            return BuildVariable();
        } else {
            auto value = std::make_shared<T>();
            value->BuildVariable(*this);
            return value;
        }
    }
};

} // namespace Kelmo
