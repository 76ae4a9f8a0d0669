#pragma once

#include "Runtime/DB/Json/IStringParser.h"
#include "Runtime/DB/Json/JsonScanner.h"

#include <vector>

namespace Kelmo {

/// Reads one text; see `JsonConvertor`. Whatever the text holds, the work and the stack are bounded by its length.
class JsonReader final : public IStringParser {
public:
    static constexpr int MAX_DEPTH = 64;

    JsonReader(std::string_view text, std::string dataFieldName);

    void BuildTableContainer(ITableContainer& table) override;
    void BuildListContainer(IListContainer& list) override;
    void BuildMutableDictionaryContainer(MutableDictionaryContainer& dictionary) override;
    void BuildDictionaryContainer(IDictionaryContainer& dictionary) override;
    void BuildModelContainer(RecordContainer& record) override;
    void BuildStringVariable(ITextValue& variable) override;
    void BuildNumberVariable(ITextValue& variable) override;
    std::shared_ptr<IDataBase> BuildVariable() override;
    bool IsAtString() override { return scanner.IsAt('"'); }

private:
    /// Reads an object up to, but without, its closing brace, handing each member's name to `readValue`.
    template <class ReadValue>
    void ReadMembers(const char* failure, ReadValue readValue);
    /// False, with the cursor put back, when the text there does not suit the value.
    bool TryReadInPlace(IDataBase& value);

    void ReadRegularRows(ITableContainer& table);
    /// An array of keys, then an array of values for each row.
    void ReadCompressedRows(ITableContainer& table);

    JsonScanner scanner;
    std::string dataFieldName;
    int depth = 0;
    /// How many more characters may be read a second time.
    size_t rereadAllowance;
};

} // namespace Kelmo
