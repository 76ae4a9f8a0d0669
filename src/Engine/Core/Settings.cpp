/*
 * Finds deployment values by key in the registry's one `Settings`, and names the key when it is
 * unknown.
 */
#include "Engine/Core/Settings.h"

#include "Engine/Core/Registry.h"

#include <fmt/format.h>

namespace Kelmo {

const Settings& Settings::Current() {
    // If none was registered, this makes an empty one.
    return Global<Settings>();
}

const Settings::Value& Settings::At(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        throw std::out_of_range(fmt::format("Unknown setting '{}'", key));
    }
    return found->second;
}

} // namespace Kelmo
