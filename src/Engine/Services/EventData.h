#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Kelmo {

using EventValue = std::variant<std::monostate, bool, int, int64_t, float, double, std::string>;

struct EventParameter {
    bool operator==(const EventParameter&) const = default;

    std::string key;
    EventValue value;
};

/// The parameters of an analytics event, in the order they are delivered: `{{"Result", "Yes"}, {"Count", 3}}`.
using EventData = std::vector<EventParameter>;

} // namespace Kelmo
