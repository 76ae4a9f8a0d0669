#pragma once

#include "Runtime/DB/Json/IStringFormatter.h"

#include <fmt/format.h>

namespace Kelmo {

/// Writes one text; see `JsonConvertor`.
class JsonWriter final : public IStringFormatter {
public:
    explicit JsonWriter(std::string dataFieldName) : dataFieldName(std::move(dataFieldName)) {}

    void BuildFormattedString(const ITableContainer& table) override;
    void BuildFormattedString(const IListContainer& list) override;
    void BuildFormattedString(const IDictionaryContainer& dictionary) override;
    void BuildFormattedString(const ITextValue& variable) override;

    std::string Text() const { return fmt::to_string(text); }

private:
    void Put(char character) { text.push_back(character); }
    /// For the few characters of a token, this beats a call that copies them.
    void Put(std::string_view token) {
        for (const char character : token) {
            Put(character);
        }
    }

    void WriteValue(const IDataBase* value);
    void WriteKey(std::string_view key);
    void WriteEntries(const IDictionaryContainer& dictionary);
    void Separate(int index);

    std::string dataFieldName;
    fmt::memory_buffer text;
};

} // namespace Kelmo
