/*
 * Scans a pattern from left to right, copying plain characters and replacing each numbered
 * placeholder by its text. Any failure to resolve one gives up the whole result in favour of the
 * untouched pattern.
 */
#include "Runtime/Translate/Placeholders.h"

#include "Engine/Core/Strings.h"
#include "Engine/Core/Unicode.h"

#include <charconv>
#include <optional>

namespace Kelmo {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // Spaces around the number are allowed, but the rest must be used up: "12x" fails, and so does
    // a number too large for the type.
    text = Trim(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The text for what stands between two braces.
std::optional<std::string> Resolve(std::string_view placeholder, std::span<const std::string> texts) {
    // "0,5:N2" is cut to "0,5" and split into index 0 and width 5.
    const auto fields = Split(placeholder.substr(0, placeholder.find(':')), ',');
    const auto index = ParseWhole<size_t>(fields.at(0));
    // The narrow type limits the width to -128 to 127; beyond that the placeholder counts as
    // malformed.
    const auto width = fields.size() > 1 ? ParseWhole<int8_t>(fields[1]) : int8_t{0};
    if (!index || *index >= texts.size() || !width || fields.size() > 2) {
        return std::nullopt;
    }
    const std::string& text = texts[*index];
    // Counted in UTF-16 units: width 5 and "abc" give two spaces. A longer text is not cut.
    const auto missing = std::max<std::ptrdiff_t>(std::abs(*width) - std::ssize(ToUtf16(text)), 0);
    const std::string padding(static_cast<size_t>(missing), ' ');
    return *width > 0 ? padding + text : text + padding;
}

} // namespace

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> texts) {
    std::string filled;
    for (std::string_view rest = pattern; !rest.empty();) {
        // Tested before single braces, so "{{0}}" becomes "{0}" and not the first text.
        const bool isDoubled = rest.starts_with("{{") || rest.starts_with("}}");
        if (isDoubled || (rest.front() != '{' && rest.front() != '}')) {
            filled += rest.front();
            rest.remove_prefix(isDoubled ? 2 : 1);
            continue;
        }
        const size_t end = rest.find('}');
        // An `end` of 0 is a closing brace without an opening one.
        const auto text = end == 0 || end == rest.npos ? std::nullopt : Resolve(rest.substr(1, end - 1), texts);
        if (!text) {
            return std::string(pattern);
        }
        filled += *text;
        rest.remove_prefix(end + 1);
    }
    return filled;
}

} // namespace Kelmo
