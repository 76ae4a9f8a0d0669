#pragma once

#include "Runtime/DB/Json/IStringFormatter.h"

namespace Kelmo {

/// Writes one text; see `JsonConvertor`.
class JsonWriter final : public IStringFormatter {
public:
    explicit JsonWriter(std::string dataFieldName) : dataFieldName(std::move(dataFieldName)) {}

    void BuildFormattedString(const ITableContainer& table) override;
    void BuildFormattedString(const IListContainer& list) override;
    void BuildFormattedString(const IDictionaryContainer& dictionary) override;
    void BuildFormattedString(const ITextValue& variable) override;

    std::string TakeText() { return std::move(text); }

private:
    void WriteValue(const IDataBase* value);
    void WriteKey(std::string_view key);
    void WriteEntries(const IDictionaryContainer& dictionary);
    void Separate(int index);

    std::string dataFieldName;
    std::string text;
};

} // namespace Kelmo
