/*
 * Keeps events in one journal and crash reports in another, with the log as the trigger for the
 * latter. While it lives it listens to the log, keeps the latest lines, and turns each exception
 * entry into a report with those lines and the metadata.
 */
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Services/IEngineCloud.h"
#include "Engine/Services/Local/Journal.h"

#include <deque>
#include <map>

namespace Kelmo {

/// Starts at once. Events and crash reports go to two journals and never leave the machine.
class LocalEngineCloud : public Referable, public IEngineCloud {
public:
    LocalEngineCloud();
    LocalEngineCloud(const LocalEngineCloud&) = delete;
    LocalEngineCloud& operator=(const LocalEngineCloud&) = delete;
    ~LocalEngineCloud() override;

    Task<> Start(std::string environment) override;
    void CustomEvent(const std::string& name, const EventData& data) override { events.Add(name, data); }
    // A smaller size takes effect at the next logged entry. At 0, reports carry no earlier lines.
    void SetCrashLogBufferSize(size_t lineCount) override { maxRecentLines = lineCount; }
    void SetCrashMetadata(const std::string& key, const std::string& value) override { metadata[key] = value; }

private:
    void OnLogged(const LogEntry& entry);
    // Runs before the exception joins `recentLines`: after lines a and b, exception c is reported
    // with the log "a\nb".
    void ReportCrash(const std::string& message);

    Journal events{"events"};
    Journal crashes{"crashes"};
    std::map<std::string, std::string> metadata;
    std::deque<std::string> recentLines;
    size_t maxRecentLines = 0;
};

} // namespace Kelmo
