#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Kelmo {

enum class Transport {
    /// UDP: the reply is the first datagram that the server sends back.
    Datagram,
    /// TCP: the reply is all that the server says until it hangs up.
    Stream,
};

struct SocketRequest {
    Transport transport = Transport::Datagram;
    /// "host:port", or just the host. A name stands for the first of its IPv4 addresses.
    std::string server;
    uint16_t defaultPort = 0;
    /// Sent once connected; it may be empty.
    std::string message;
    /// A longer reply is a failure.
    size_t maxReplyBytes = 1024;
};

struct SocketReply {
    bool IsSuccess() const { return error.empty(); }

    std::string bytes;
    /// Why the exchange failed; empty when it did not.
    std::string error;
};

/// One question to a server, under way. It never gives up by itself; destroying it does, without waiting.
class ISocketExchange {
public:
    virtual ~ISocketExchange() = default;

    /// Does what can be done without waiting. Gives the reply once the exchange is over, and is not called again.
    virtual std::optional<SocketReply> Poll() = 0;
};

/// Name resolution and plain sockets. Scripts use `Sockets::Ask`.
class ISocketClient {
public:
    virtual ~ISocketClient() = default;

    /// Whatever is wrong with the request is reported in its reply.
    virtual std::unique_ptr<ISocketExchange> Start(const SocketRequest& request) = 0;
};

} // namespace Kelmo
