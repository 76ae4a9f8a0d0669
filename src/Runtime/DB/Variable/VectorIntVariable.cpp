/*
 * Keeps a pair of integers as two observable components and adds notifications for the pair.
 * Single setters write a component, whose own subscribers hear first, and then notify the pair's.
 * Text and parser input end in the same components.
 */
#include "Runtime/DB/Variable/VectorIntVariable.h"

#include "Engine/Core/NumberText.h"
#include "Runtime/DB/Container/DictionaryContainer.h"

#include <fmt/compile.h>

namespace Kelmo {

void VectorIntVariable::SetX(int value) {
    x.SetAsInt(value);
    NotifyChanged();
}

void VectorIntVariable::SetY(int value) {
    y.SetAsInt(value);
    NotifyChanged();
}

void VectorIntVariable::SetAsVector(Vec2Int vector) {
    SetAsVectorWithoutNotify(vector);
    NotifyChanged();
}

// The subscribers of x are notified before y is stored, so they can meet the new x beside the old
// y.
void VectorIntVariable::SetAsVectorWithoutNotify(Vec2Int vector) {
    x.SetAsInt(vector.x);
    y.SetAsInt(vector.y);
}

std::string VectorIntVariable::AsString() const {
    // A saved game is mostly vectors, and this is the quickest way to their text.
    std::array<char, std::string_view("-2147483648,-2147483648").size()> text;
    // The buffer fits the longest pair, 11 + 1 + 11 characters, so the unbounded write cannot
    // overrun it. The returned end pointer sets the length, as no terminator is written.
    return {text.data(), fmt::format_to(text.data(), FMT_COMPILE("{},{}"), X(), Y())};
}

void VectorIntVariable::SetAsString(std::string_view text) {
    const size_t comma = text.find(',');
    if (const std::optional<int> first = TryParseInt(text.substr(0, comma))) {
        SetX(*first);
    }
    if (comma == std::string_view::npos) {
        throw FormatError(fmt::format("Not a vector: {}", text));
    }
    const std::string_view rest = text.substr(comma + 1);
    // Stops at a further comma, so "1,2,3" gives 1 and 2.
    if (const std::optional<int> second = TryParseInt(rest.substr(0, rest.find(',')))) {
        SetY(*second);
    }
}

void VectorIntVariable::BuildVariable(IStringParser& parser) {
    if (parser.IsAtString()) {
        parser.BuildStringVariable(*this);
    } else {
        DictionaryContainer<IntVariable>({{"x", x}, {"y", y}}).BuildVariable(parser);
    }
}

} // namespace Kelmo
