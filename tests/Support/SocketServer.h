#pragma once

#include "Desktop/FileDescriptor.h"
#include "Engine/Host/ISocketClient.h"

#include <mutex>
#include <thread>
#include <vector>

namespace Kelmo {

/// A real UDP or TCP server on loopback, for as long as it lives. It answers every datagram, or greets every
/// connection and hangs up. Without a reply it stays silent.
class SocketServer {
public:
    SocketServer(Transport transport, std::optional<std::string> reply);
    ~SocketServer();

    /// "host:port".
    std::string Address(std::string_view host = "127.0.0.1") const;
    /// The datagrams received so far.
    std::vector<std::string> Questions() const;

    /// An address that refuses both transports.
    static constexpr const char* DEAD_ADDRESS = "127.0.0.1:1";

private:
    void AnswerDatagrams(const std::string& reply);
    void GreetConnections(const std::string& reply) const;

    FileDescriptor socket;
    uint16_t port = 0;
    std::thread thread;
    mutable std::mutex mutex;
    std::vector<std::string> questions;
};

} // namespace Kelmo
