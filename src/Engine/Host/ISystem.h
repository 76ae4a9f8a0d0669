#pragma once

#include "Engine/Core/Log.h"

#include <string>

namespace Kelmo {

/// The small favours of the operating system.
class ISystem {
public:
    virtual ~ISystem() = default;

    virtual void WriteLog(const LogEntry& entry) = 0;
    /// Opens a link in the user's browser.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetKeepAwake(bool isAwake) = 0;
};

} // namespace Kelmo
