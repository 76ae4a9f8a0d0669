#pragma once

#include "Runtime/DB/IDataBase.h"

// Containers as the JSON reader, the writer and the storages see them: without the type of their elements.
namespace Kelmo {

class RecordContainer;
struct Result;
template <class T>
class DictionaryContainer;

/// Holds whatever a text holds; an entry may be without a value.
using MutableDictionaryContainer = DictionaryContainer<IDataBase>;

class IListContainer : public IDataBase {
public:
    virtual int Count() const = 0;
    virtual const IDataBase* ValueAt(int index) const = 0;
    virtual void Clear() = 0;
    /// Reads one more element and adds it.
    virtual void ReadElement(IStringParser& parser) = 0;
};

class IDictionaryContainer : public IDataBase {
public:
    virtual int Count() const = 0;
    virtual const std::string& KeyAt(int index) const = 0;
    virtual const IDataBase* ValueAt(int index) const = 0;
    /// Reads into the value under the key; into a new one when there is none.
    virtual void ReadEntry(std::string_view key, IStringParser& parser) = 0;
};

class ITableContainer : public IDataBase {
public:
    virtual const std::string& Name() const = 0;
    /// The key of the field that identifies a row; empty unless the header names one.
    virtual std::string PrimaryKey() const = 0;
    /// Never stored.
    virtual MutableDictionaryContainer& Header() = 0;
    /// Stored in front of the rows.
    virtual MutableDictionaryContainer& Property() = 0;
    virtual const MutableDictionaryContainer& Property() const = 0;

    virtual int Count() const = 0;
    virtual RecordContainer& RowAt(int index) const = 0;
    virtual void RemoveAt(int index) = 0;
    virtual void Clear() = 0;
    /// A blank row of the table's own row type, not yet added.
    virtual std::shared_ptr<RecordContainer> MakeRow() const = 0;
    /// Throws when the row is of another type.
    virtual void AddRow(const std::shared_ptr<RecordContainer>& row) = 0;
};

namespace HeaderKey {
inline constexpr std::string_view PrimaryKey = "primaryKey";
} // namespace HeaderKey

} // namespace Kelmo
