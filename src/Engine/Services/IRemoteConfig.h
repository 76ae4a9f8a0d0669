#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Task.h"

#include <map>
#include <string>
#include <variant>

namespace Kelmo {

/// Tuning values that can change without a new version of the game.
class IRemoteConfig {
public:
    using Defaults = std::map<std::string, std::variant<int, float, bool, std::string>>;

    /// `StaticValue` is the empty text of a key that has neither a default nor a remote value.
    enum class Source { StaticValue, DefaultValue, RemoteValue };

    struct Value {
        std::string text;
        Source source = Source::StaticValue;
    };

    enum class FetchStatus { Pending, Success, Failure };

    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        std::string failureReason;
    };

    virtual ~IRemoteConfig() = default;

    virtual Task<> SetDefaults(Defaults defaults) = 0;
    /// True when fetched values were activated. When it fails, the values in force stay so.
    virtual Task<bool> FetchAndActivate() = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual Value GetValue(const std::string& key) const = 0;
};

constexpr auto EnumNames(IRemoteConfig::Source) {
    return NameTable("StaticValue", "DefaultValue", "RemoteValue");
}

constexpr auto EnumNames(IRemoteConfig::FetchStatus) {
    return NameTable("Pending", "Success", "Failure");
}

} // namespace Kelmo
