#include "Engine/Scene/Sockets.h"

#include "Engine/Host/Host.h"
#include "Engine/Host/IClock.h"
#include "Engine/Scene/Scheduler.h"

namespace Kelmo::Sockets {

Task<SocketReply> Ask(SocketRequest request, int timeoutSeconds) {
    const Host& host = Host::Current();
    const double deadline = host.clock->Now() + timeoutSeconds;
    const auto exchange = host.sockets->Start(request);
    do {
        co_await After(Wait::NextFrame());
        if (auto reply = exchange->Poll()) {
            co_return std::move(*reply);
        }
    } while (host.clock->Now() < deadline);
    co_return {.error = "The server did not answer in time"};
}

} // namespace Kelmo::Sockets
