#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kelmo {

/// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

/// The parts between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Lower-cases the ASCII letters, whatever the locale.
std::string ToLower(std::string_view text);

} // namespace Kelmo
