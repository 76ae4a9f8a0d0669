/*
 * Turns each analytics or crash call into a named record and passes it to one of two collectors,
 * which share nothing. Each collector has its own switch in front of its journal, on from the
 * start. Calls that set an id or a property are only recorded: no later record carries their
 * values.
 */
#pragma once

#include "Engine/Services/IAppPlatform.h"
#include "Engine/Services/Local/Journal.h"

namespace Kelmo {

/// Always available. What it collects goes to two journals and never leaves the machine.
class LocalAppPlatform : public IAppPlatform {
public:
    Task<DependencyStatus> CheckAndFixDependencies() override { return ReadyTask(DependencyStatus::Available); }

    void SetAnalyticsCollectionEnabled(bool isEnabled) override { analytics.isEnabled = isEnabled; }
    void SetAnalyticsUserId(const std::string& id) override { analytics.Add("UserId", {{"id", id}}); }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        analytics.Add("UserProperty", {{key, value}});
    }
    void LogEvent(const std::string& name, const EventData& parameters) override { analytics.Add(name, parameters); }

    void SetCrashCollectionEnabled(bool isEnabled) override { crashLog.isEnabled = isEnabled; }
    void SetCrashUserId(const std::string& id) override { crashLog.Add("UserId", {{"id", id}}); }
    void SetCrashKey(const std::string& key, const std::string& value) override { crashLog.Add("Key", {{key, value}}); }
    void AddCrashLogLine(const std::string& line) override { crashLog.Add("Log", {{"line", line}}); }

private:
    struct Collector {
        void Add(const std::string& name, const EventData& data) {
            // While the switch is off, records are dropped, not held back. Those already in the
            // journal are still written.
            if (isEnabled) {
                journal.Add(name, data);
            }
        }

        Journal journal;
        bool isEnabled = true;
    };

    // `Journal` can be neither copied nor moved. This works because the temporary is built
    // directly in the member.
    Collector analytics{Journal("platform-events")};
    Collector crashLog{Journal("platform-log")};
};

} // namespace Kelmo
