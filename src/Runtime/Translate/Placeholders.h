#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <vector>

namespace Kelmo {

/// Fills "{0}", "{1}", ... with the texts. "{0,5}" pads on the left and "{0,-5}" on the right, what follows a colon is
/// ignored, and a doubled brace is a brace. A pattern that is malformed, or asks for a text that is not given, comes
/// back as it stands.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> texts);

/// The same for values of any printable type.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    return FillPlaceholders(pattern, std::vector<std::string>{fmt::to_string(args)...});
}

} // namespace Kelmo
