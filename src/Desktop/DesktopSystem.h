#pragma once

#include "Engine/Host/ISystem.h"

namespace Kelmo {

/// Writes a line of the log to standard error.
void PrintLogEntry(const LogEntry& entry);

class DesktopSystem : public ISystem {
public:
    void WriteLog(const LogEntry& entry) override { PrintLogEntry(entry); }
    /// The link is one argument of the desktop's opener; no shell sees it. What is not a link is refused.
    void OpenUrl(const std::string& url) override;
    void SetKeepAwake(bool isAwake) override;
};

} // namespace Kelmo
