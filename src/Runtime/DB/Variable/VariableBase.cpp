/*
 * Supplies the default text and parser conversions, which subclasses inherit when their value is
 * well served by an integer.
 */
#include "Runtime/DB/Variable/VariableBase.h"

#include "Engine/Core/NumberText.h"
#include "Runtime/DB/Json/IStringParser.h"

#include <fmt/format.h>

namespace Kelmo {

std::string VariableBase::AsString() const {
    return std::to_string(AsInt());
}

void VariableBase::SetAsString(std::string_view text) {
    const std::optional<int> exact = TryParseInt(text);
    // Whole integers skip the float route, which would round 16777217 to 16777216.
    SetAsInt(exact ? *exact : TruncateToInt(SalvageNumber(text)));
}

void VariableBase::BuildVariable(IStringParser& parser) {
    parser.BuildNumberVariable(*this);
}

// Characters are removed wherever they stand, so the digits around them join up: "1,250 G" is read
// as 1250.
float VariableBase::SalvageNumber(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return (c < '0' || c > '9') && c != '.' && c != '+' && c != '-'; });
    if (const std::optional<float> number = TryParseFloat(digits)) {
        return *number;
    }
    throw FormatError(fmt::format("Not a number: {}", text));
}

} // namespace Kelmo
