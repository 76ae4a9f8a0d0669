#include "Desktop/DesktopHost.h"

#include "Desktop/CurlHttpClient.h"
#include "Desktop/DesktopSystem.h"
#include "Desktop/Display/Window.h"
#include "Desktop/PosixFileSystem.h"
#include "Desktop/PosixSocketClient.h"
#include "Desktop/SdlAudioOutput.h"
#include "Desktop/SystemClock.h"

#include <csignal>

namespace Kelmo {

Host OpenDesktopHost(const AppInfo& info) {
    // A peer that hangs up, or a closed pipe on standard error, is no reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    // A shell starts background programs with this one ignored, and the window would then leave it so.
    std::signal(SIGINT, SIG_DFL);

    Host host;
    OpenWindow(host, "Kelmo", info);
    host.audio = std::make_shared<SdlAudioOutput>();
    host.clock = std::make_shared<SystemClock>();
    host.files = std::make_shared<PosixFileSystem>();
    host.http = std::make_shared<CurlHttpClient>();
    host.sockets = std::make_shared<PosixSocketClient>();
    host.system = std::make_shared<DesktopSystem>();
    return host;
}

} // namespace Kelmo
