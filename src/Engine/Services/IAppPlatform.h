#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Task.h"
#include "Engine/Services/EventData.h"

namespace Kelmo {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
constexpr auto EnumNames(DependencyStatus) {
    return NameTable("Available", "UnavailableDisabled", "UnavailableInvalid", "UnavailableMissing",
                     "UnavailablePermission", "UnavailableUpdateRequired", "UnavailableUpdating", "UnavailableOther");
}

/// A failure of the hosted platform or of its remote configuration.
class PlatformError : public std::runtime_error {
public:
    PlatformError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    int code;
};

/// A hosted app platform's analytics and crash reports.
class IAppPlatform {
public:
    virtual ~IAppPlatform() = default;

    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;

    virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;
    virtual void SetAnalyticsUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    /// Every value is an `int64_t`, a `double` or a text.
    virtual void LogEvent(const std::string& name, const EventData& parameters) = 0;

    virtual void SetCrashCollectionEnabled(bool isEnabled) = 0;
    virtual void SetCrashUserId(const std::string& id) = 0;
    virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;
    virtual void AddCrashLogLine(const std::string& line) = 0;
};

} // namespace Kelmo
