/*
 * Appends a value's text to one buffer, depth first: each container writes its brackets and commas
 * and has its members write themselves through the same writer. Member order, quoting and escapes
 * must stay in step with what the reader accepts.
 */
#include "Runtime/DB/Json/JsonWriter.h"

#include "Runtime/DB/Container/RecordContainer.h"

namespace Kelmo {
namespace {

// When read, a bare token ends at a comma, a blank or a closing bracket, so a kind whose text may
// hold these belongs in this list.
bool IsQuoted(DataType type) {
    using enum DataType;
    return type == String || type == Enum || type == Dictionary || type == Vector2 || type == Vector3 ||
           type == Vector2Int;
}

} // namespace

void JsonWriter::BuildFormattedString(const ITableContainer& table) {
    Put('{');
    WriteEntries(table.Property());
    // Gives `{"v":1,"data":[]}` with one property, but `{"data":[]}` with none.
    Separate(table.Property().Count());
    WriteKey(dataFieldName);
    Put('[');
    for (int index = 0, count = table.Count(); index < count; ++index) {
        Separate(index);
        WriteValue(&table.RowAt(index));
    }
    Put("]}");
}

void JsonWriter::BuildFormattedString(const IListContainer& list) {
    Put('[');
    for (int index = 0, count = list.Count(); index < count; ++index) {
        Separate(index);
        WriteValue(list.ValueAt(index));
    }
    Put(']');
}

void JsonWriter::BuildFormattedString(const IDictionaryContainer& dictionary) {
    Put('{');
    WriteEntries(dictionary);
    Put('}');
}

void JsonWriter::BuildFormattedString(const ITextValue& variable) {
    if (!IsQuoted(variable.Type())) {
        Put(variable.AsString());
        return;
    }
    Put('"');
    for (const char character : variable.AsString()) {
        // Line breaks are written as they are; the reader takes them so inside quotes.
        if (character == '"' || character == '\\') {
            Put('\\');
        }
        Put(character);
    }
    Put('"');
}

void JsonWriter::WriteValue(const IDataBase* value) {
    if (value) {
        value->BuildFormattedString(*this);
    } else {
        Put("null");
    }
}

// Names are not escaped, and the reader ends a name at the next quote, so a name must hold none.
void JsonWriter::WriteKey(std::string_view key) {
    Put('"');
    Put(key);
    Put('"');
    Put(':');
}

void JsonWriter::WriteEntries(const IDictionaryContainer& dictionary) {
    for (int index = 0, count = dictionary.Count(); index < count; ++index) {
        Separate(index);
        WriteKey(dictionary.KeyAt(index));
        WriteValue(dictionary.ValueAt(index));
    }
}

void JsonWriter::Separate(int index) {
    if (index > 0) {
        Put(',');
    }
}

} // namespace Kelmo
