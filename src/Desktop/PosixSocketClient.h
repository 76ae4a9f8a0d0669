#pragma once

#include "Engine/Host/IClock.h"
#include "Engine/Host/ISocketClient.h"

#include <functional>

namespace Kelmo {

/// The first IPv4 address of a host, in network byte order. It may take long.
std::optional<uint32_t> ResolveHost(const std::string& host);

class PosixSocketClient : public ISocketClient {
public:
    /// Runs on a thread of its own, which may outlive the client.
    using Resolver = std::function<std::optional<uint32_t>(const std::string& host)>;

    /// With a stepped clock, polling waits for real time to catch up with it.
    explicit PosixSocketClient(std::shared_ptr<const IClock> steppedClock = nullptr, Resolver resolver = ResolveHost);

    std::unique_ptr<ISocketExchange> Start(const SocketRequest& request) override;

private:
    std::shared_ptr<const IClock> steppedClock;
    Resolver resolver;
};

} // namespace Kelmo
