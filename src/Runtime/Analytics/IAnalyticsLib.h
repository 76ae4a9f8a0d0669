#pragma once

#include "Engine/Services/EventData.h"

#include <exception>

namespace Kelmo {

/// One backend of `Analytics`.
class IAnalyticsLib {
public:
    virtual ~IAnalyticsLib() = default;

    /// `value` is the caller's count.
    virtual void Event(const std::string& name, const EventData& data, int value) = 0;
    /// The address of the backend's privacy terms.
    virtual std::string TermsURL() const = 0;
    virtual void SetUserConsent(bool isEnabled) = 0;
    /// Sets a user property.
    virtual void SetCustomData(const std::string& key, const std::string& value) = 0;
    virtual void LogException(const std::exception_ptr& exception) = 0;
};

} // namespace Kelmo
