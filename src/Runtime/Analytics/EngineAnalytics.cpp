/*
 * Passes events and custom data straight to the engine's cloud service and exceptions to the log,
 * keeping no state of its own.
 */
#include "Runtime/Analytics/EngineAnalytics.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Settings.h"
#include "Engine/Services/Services.h"

namespace Kelmo {

// The count is dropped: an event reported with a count of 3 is sent once.
void EngineAnalytics::Event(const std::string& name, const EventData& data, int /*value*/) {
    Services::Current().cloud->CustomEvent(name, data);
}

std::string EngineAnalytics::TermsURL() const {
    return Settings::Current().String("privacy.engine_url");
}

void EngineAnalytics::SetCustomData(const std::string& key, const std::string& value) {
    Services::Current().cloud->SetCrashMetadata(key, value);
}

void EngineAnalytics::LogException(const std::exception_ptr& exception) {
    Log::Exception(exception);
}

} // namespace Kelmo
