#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Ref.h"

#include <string>
#include <string_view>

namespace Kelmo {

class IStringFormatter;
class IStringParser;
class VariableBase;

enum class DataType {
    Int,
    Float,
    String,
    Bool,
    Enum,
    List,
    Dictionary,
    Record,
    Table,
    DataStore,
    Object,
    None,
    Vector2,
    Vector3,
    Vector2Int
};
constexpr auto EnumNames(DataType) {
    return NameTable("Int", "Float", "String", "Bool", "Enum", "List", "Dictionary", "Record", "Table", "DataStore",
                     "Object", "None", "Vector2", "Vector3", "Vector2Int");
}

/// A data value: a variable or a container, which reads and writes itself as JSON text.
class IDataBase : public Referable {
public:
    virtual DataType Type() const = 0;

    /// Reads the value in place, from where the parser stands. Throws `FormatError`, keeping what was read before.
    virtual void BuildVariable(IStringParser& parser) = 0;
    virtual void BuildFormattedString(IStringFormatter& formatter) const = 0;
    /// The JSON text.
    virtual std::string ToString() const;

    /// This object as a `T`; null when it is none. It never converts.
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

    /// This object as a scalar variable; empty, and so throwing when used, for any other value.
    Ref<VariableBase> AsVariable() const;
};

/// A value that is one token of JSON text.
class ITextValue : public IDataBase {
public:
    virtual std::string AsString() const = 0;
    /// Throws `FormatError` when the text is not of the value's kind.
    virtual void SetAsString(std::string_view text) = 0;

    void BuildFormattedString(IStringFormatter& formatter) const final;
};

} // namespace Kelmo
