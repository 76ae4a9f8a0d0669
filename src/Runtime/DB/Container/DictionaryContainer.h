#pragma once

#include "Runtime/DB/Container/KeyIndex.h"
#include "Runtime/DB/Json/IStringFormatter.h"
#include "Runtime/DB/Json/IStringParser.h"
#include "Runtime/DB/Variable/VariableBase.h"

#include <vector>

namespace Kelmo {

/// Data values by key, in the order in which the keys were first added, written as a JSON object. Reading changes the
/// values that it has in place and keeps those that the text does not name. It raises no events.
template <class T>
class DictionaryContainer : public IDictionaryContainer {
public:
    struct Entry {
        std::string key;
        std::shared_ptr<T> value;
    };

    /// A value that is held but not owned, and so has to outlive the dictionary.
    struct Member {
        std::string_view key;
        T& value;
    };

    DictionaryContainer() = default;
    explicit DictionaryContainer(std::initializer_list<Member> members) { AddMembers(members); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    int Count() const final { return static_cast<int>(entries.size()); }
    bool ContainsKey(std::string_view key) const { return PositionOf(key) < entries.size(); }

    /// Null when there is no such value.
    std::shared_ptr<T> TryGetValue(std::string_view key) const {
        const size_t position = PositionOf(key);
        return position < entries.size() ? entries[position].value : nullptr;
    }

    /// Throws when there is no such value.
    T& operator[](std::string_view key) const {
        if (const std::shared_ptr<T> value = TryGetValue(key)) {
            return *value;
        }
        throw std::out_of_range("No value under the key " + std::string(key));
    }

    /// The text of a scalar variable; throws when there is none under the key.
    std::string TextOf(std::string_view key) const { return (*this)[key].AsVariable()->AsString(); }

    /// Adds the key, or replaces its value where it stands.
    void SetItem(std::string_view key, std::shared_ptr<T> value) {
        if (const size_t position = PositionOf(key); position < entries.size()) {
            entries[position].value = std::move(value);
        } else {
            entries.push_back({std::string(key), std::move(value)});
        }
    }

    /// Throws when the key is taken.
    void Add(std::string_view key, std::shared_ptr<T> value) {
        if (ContainsKey(key)) {
            throw std::invalid_argument("There is a value under the key " + std::string(key));
        }
        SetItem(key, std::move(value));
    }

    bool Remove(std::string_view key) {
        const size_t position = PositionOf(key);
        if (position == entries.size()) {
            return false;
        }
        entries.erase(begin() + static_cast<std::ptrdiff_t>(position));
        index.Reset();
        return true;
    }

    void Clear() {
        entries.clear();
        index.Reset();
    }

    DataType Type() const override { return DataType::Dictionary; }
    void BuildFormattedString(IStringFormatter& formatter) const final { formatter.BuildFormattedString(*this); }
    void BuildVariable(IStringParser& parser) override {
        if constexpr (std::same_as<T, IDataBase>) {
            parser.BuildMutableDictionaryContainer(*this);
        } else {
            parser.BuildDictionaryContainer(*this);
        }
    }

    void ReadEntry(std::string_view key, IStringParser& parser) final {
        if (const std::shared_ptr<T> value = TryGetValue(key)) {
            value->BuildVariable(parser);
        } else {
            SetItem(key, parser.BuildNew<T>());
        }
    }

protected:
    void AddMembers(std::initializer_list<Member> members) {
        entries.reserve(entries.size() + members.size());
        for (const auto& [key, value] : members) {
            SetItem(key, std::shared_ptr<T>(std::shared_ptr<T>(), &value));
        }
    }

private:
    const std::string& KeyAt(int position) const final { return entries.at(static_cast<size_t>(position)).key; }
    const IDataBase* ValueAt(int position) const final { return entries.at(static_cast<size_t>(position)).value.get(); }
    size_t PositionOf(std::string_view key) const { return index.Find(entries, key); }

    std::vector<Entry> entries;
    mutable KeyIndex index;
};

} // namespace Kelmo
