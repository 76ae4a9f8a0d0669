#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Kelmo {

/// The name table of an enumeration lists its members by value, from 0, with "" for a gap. It stands beside the
/// enumeration, under the name `EnumNames`:
///
///     enum class PlaceOfPiece { Board, Picker, Sky };
///     constexpr auto EnumNames(PlaceOfPiece) { return NameTable("Board", "Picker", "Sky"); }
template <class... Names>
constexpr std::array<std::string_view, sizeof...(Names)> NameTable(const Names&... names) {
    return {names...};
}

/// The member's name, or the number when it has none.
template <class E>
std::string EnumToString(E member) {
    static constexpr auto NAMES = EnumNames(E{});
    const auto index = static_cast<size_t>(member);
    const bool isNamed = index < NAMES.size() && !NAMES[index].empty();
    return isNamed ? std::string(NAMES[index]) : std::to_string(static_cast<int>(member));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    static constexpr auto NAMES = EnumNames(E{});
    const auto found = std::ranges::find(NAMES, name);
    if (name.empty() || found == NAMES.end()) {
        return std::nullopt;
    }
    return static_cast<E>(found - NAMES.begin());
}

} // namespace Kelmo
