/*
 * Converts between numbers and text: parsing must consume the whole trimmed text, and the
 * formatter decides which spellings of NaN and infinity are accepted.
 */
#include "Engine/Core/NumberText.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace Kelmo {

std::string_view TrimNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` refuses a leading plus, so one is cut; "+-5" keeps its plus and fails to parse.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

std::optional<float> TryParseFloat(std::string_view text) {
    std::string digits(TrimNumber(text));
    const auto wholeEnd = std::ranges::find_if(digits, [](char c) { return c == '.' || c == 'e' || c == 'E'; });
    // Commas go only from the whole part: "1,234.5" reads as 1234.5, but "1.2,3" stops at its
    // comma and is refused.
    digits.erase(std::remove(digits.begin(), wholeEnd, ','), wholeEnd);

    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    const bool fits = std::isfinite(value) ? std::abs(value) <= std::numeric_limits<float>::max()
                                           : digits == FormatFloat(static_cast<float>(value));
    return fits ? std::optional(static_cast<float>(value)) : std::nullopt;
}

std::string FormatFloat(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Minus zero is written as "0".
    return fmt::format("{:.7G}", value == 0 ? 0.0 : static_cast<double>(value));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // 2147483647.9 gives 2147483647; NaN fails both comparisons and so gives the smallest `int`.
    return value >= Limits::min() && value < Limits::max() + 1.0 ? static_cast<int>(value) : Limits::min();
}

} // namespace Kelmo
