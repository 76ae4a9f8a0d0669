#pragma once

#include "Runtime/Analytics/IAnalyticsLib.h"

namespace Kelmo {

/// The backend on the engine's own analytics and crash reporter. It gets every event at once.
class EngineAnalytics : public IAnalyticsLib {
public:
    void Event(const std::string& name, const EventData& data, int value) override;
    std::string TermsURL() const override;
    void SetUserConsent(bool /*isEnabled*/) override {}
    void SetCustomData(const std::string& key, const std::string& value) override;
    void LogException(const std::exception_ptr& exception) override;
};

} // namespace Kelmo
