#include "Engine/Services/Local/LocalEngineCloud.h"

namespace Kelmo {

LocalEngineCloud::LocalEngineCloud() {
    Log::Listeners().Add({this, &LocalEngineCloud::OnLogged});
}

LocalEngineCloud::~LocalEngineCloud() {
    // A journal that cannot be written says so as it is destroyed, when the other members are gone already.
    Log::Listeners().Remove({this, &LocalEngineCloud::OnLogged});
}

Task<> LocalEngineCloud::Start(std::string environment) {
    metadata["Environment"] = std::move(environment);
    co_return;
}

void LocalEngineCloud::OnLogged(const LogEntry& entry) {
    if (entry.level == LogLevel::Exception) {
        ReportCrash(entry.message);
    }
    recentLines.push_back(entry.message);
    while (recentLines.size() > maxRecentLines) {
        recentLines.pop_front();
    }
}

void LocalEngineCloud::ReportCrash(const std::string& message) {
    EventData report{{"message", message}, {"log", fmt::format("{}", fmt::join(recentLines, "\n"))}};
    for (const auto& [key, value] : metadata) {
        report.push_back({key, value});
    }
    crashes.Add("Exception", report);
}

} // namespace Kelmo
