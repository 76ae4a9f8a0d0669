#pragma once

#include "Desktop/FileDescriptor.h"

#include <functional>
#include <optional>
#include <string>

namespace Kelmo {

/// A copy of this process that runs a function and sends lines of text back. Make it while there is only one thread.
class ChildProcess {
public:
    using Send = std::function<void(const std::string& line)>;

    /// The child ends without cleaning up when `run` returns, and with its parent.
    explicit ChildProcess(const std::function<void(const Send&)>& run);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Kill(); }

    /// Waits for the next whole line; none once the child has ended and all are read.
    std::optional<std::string> ReadLine();
    /// Sends SIGKILL and waits. False when the child had ended in another way.
    bool Kill();

private:
    pid_t id = 0;
    FileDescriptor lines;
    std::string unread;
};

} // namespace Kelmo
