#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Services/EventData.h"

namespace Kelmo {

/// The engine's own online services: their start, analytics, and a crash reporter that records every logged exception.
class IEngineCloud {
public:
    virtual ~IEngineCloud() = default;

    virtual Task<> Start(std::string environment) = 0;

    virtual void CustomEvent(const std::string& name, const EventData& data) = 0;

    /// How many of the latest log lines go with a crash report.
    virtual void SetCrashLogBufferSize(size_t lineCount) = 0;
    virtual void SetCrashMetadata(const std::string& key, const std::string& value) = 0;
};

} // namespace Kelmo
