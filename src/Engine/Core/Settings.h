#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Kelmo {

/// The deployment values, by dotted key ("transfer.url"). Asking for an unknown key, or for the wrong kind, throws.
class Settings {
public:
    using Value = std::variant<std::string, int64_t, bool, std::vector<std::string>>;

    /// Those of the running application.
    static const Settings& Current();

    const std::string& String(std::string_view key) const { return std::get<std::string>(At(key)); }
    int64_t Integer(std::string_view key) const { return std::get<int64_t>(At(key)); }
    bool Flag(std::string_view key) const { return std::get<bool>(At(key)); }
    const std::vector<std::string>& List(std::string_view key) const {
        return std::get<std::vector<std::string>>(At(key));
    }

    std::map<std::string, Value, std::less<>> values;

private:
    const Value& At(std::string_view key) const;
};

} // namespace Kelmo
