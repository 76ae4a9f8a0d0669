#pragma once

#include "Engine/Core/Strings.h"

#include <charconv>
#include <optional>
#include <stdexcept>

// Numbers as text. Nothing here depends on the locale.
namespace Kelmo {

/// A text does not have the form that its reader needs.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Without the blanks around it and a plus sign in front.
std::string_view TrimNumber(std::string_view text);

/// Decimal digits with an optional sign and blanks around them; none for anything else, or when out of range.
template <class Integer = int>
std::optional<Integer> TryParseInt(std::string_view text) {
    text = TrimNumber(text);
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Takes a point, an exponent, commas between groups of digits, and whatever `FormatFloat` writes.
std::optional<float> TryParseFloat(std::string_view text);

/// At most seven significant digits: "0.3333333", "1.677722E+07", "NaN", "-Infinity".
std::string FormatFloat(float value);

/// Toward zero. What no `int` can hold becomes the smallest `int`.
int TruncateToInt(double value);

} // namespace Kelmo
