/*
 * Sets up one writer or reader for each text. A given value picks the matching operation by its
 * own kind; without one, the first character of the text decides.
 */
#include "Runtime/DB/Json/JsonConvertor.h"

#include "Runtime/DB/Container/DictionaryContainer.h"
#include "Runtime/DB/Json/JsonReader.h"
#include "Runtime/DB/Json/JsonWriter.h"

namespace Kelmo::JsonConvertor {
namespace {

std::string DataFieldName(const MutableDictionaryContainer* options) {
    if (options && options->ContainsKey(OPTION_DATA_FIELD_NAME)) {
        return options->TextOf(OPTION_DATA_FIELD_NAME);
    }
    return std::string(OPTION_DATA_FIELD_NAME_DEFAULT);
}

} // namespace

std::string ToFormattedString(const IDataBase& value, const MutableDictionaryContainer* options) {
    JsonWriter writer(DataFieldName(options));
    value.BuildFormattedString(writer);
    return writer.Text();
}

// Text behind the value is not looked at.
void Read(IDataBase& value, std::string_view text, const MutableDictionaryContainer* options) {
    JsonReader reader(text, DataFieldName(options));
    value.BuildVariable(reader);
}

// A table's text comes back as a dictionary here.
std::shared_ptr<IDataBase> BuildVariable(std::string_view text) {
    return JsonReader(text, DataFieldName(nullptr)).BuildVariable();
}

} // namespace Kelmo::JsonConvertor
