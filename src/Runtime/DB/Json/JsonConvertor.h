#pragma once

#include "Runtime/DB/Container/ContainerInterfaces.h"

/// The JSON text of data values. Saved files rely on its exact form.
namespace Kelmo::JsonConvertor {

/// The option that renames the member which holds a table's rows.
inline constexpr std::string_view OPTION_DATA_FIELD_NAME = "dataFieldName";
inline constexpr std::string_view OPTION_DATA_FIELD_NAME_DEFAULT = "data";

/// Compact: no blanks and no line breaks.
std::string ToFormattedString(const IDataBase& value, const MutableDictionaryContainer* options = nullptr);

/// Reads the text into the value, in place. A fault throws `FormatError`; nothing is rolled back.
void Read(IDataBase& value, std::string_view text, const MutableDictionaryContainer* options = nullptr);

/// A new value of the kind that the text holds; null for the token null.
std::shared_ptr<IDataBase> BuildVariable(std::string_view text);

} // namespace Kelmo::JsonConvertor
