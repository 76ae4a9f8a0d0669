#pragma once

#include "Runtime/Analytics/IAnalyticsLib.h"

namespace Kelmo {

/// The backend on the hosted app platform. Until the platform is available it holds events back, up to a limit; they
/// go out, marked "RetryToSend", just before the first event that comes afterwards.
class FirebaseAnalytics : public IAnalyticsLib {
public:
    /// A user property that is also a key of the crash reports.
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void SetUserId(const std::string& id);

    void Event(const std::string& name, const EventData& data, int value) override;
    std::string TermsURL() const override;
    void SetUserConsent(bool /*isEnabled*/) override {}
    void SetCustomData(const std::string& key, const std::string& value) override { SetCustomKey(key, value); }
    void LogException(const std::exception_ptr& /*exception*/) override {}

private:
    struct SavedEvent {
        std::string Name;
        EventData Data;
    };

    void Hold(const std::string& name, EventData data);

    std::vector<SavedEvent> savedEvent;
};

} // namespace Kelmo
