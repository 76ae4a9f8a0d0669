/*
 * Binds a loopback socket and, when there is a reply, serves it from a single thread until the
 * destructor shuts the socket down and joins. The mutex guards the recorded questions, which that
 * thread writes and the test reads.
 */
#include "Support/SocketServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>

namespace Kelmo {

SocketServer::SocketServer(Transport transport, std::optional<std::string> reply)
    : socket(::socket(AF_INET, transport == Transport::Datagram ? SOCK_DGRAM : SOCK_STREAM, 0)) {
    // The port is left at zero, so the system picks a free one, and getsockname then writes it
    // back into `endPoint`.
    sockaddr_in endPoint{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* address = reinterpret_cast<sockaddr*>(&endPoint);
    socklen_t size = sizeof endPoint;
    if (bind(socket.Get(), address, size) != 0 || getsockname(socket.Get(), address, &size) != 0 ||
        (transport == Transport::Stream && listen(socket.Get(), SOMAXCONN) != 0)) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    port = ntohs(endPoint.sin_port);
    if (reply) {
        // The reply is captured by copy because the parameter is gone once the constructor
        // returns, while the thread goes on using it.
        thread = std::thread(
            [=, this] { transport == Transport::Datagram ? AnswerDatagrams(*reply) : GreetConnections(*reply); });
    }
}

SocketServer::~SocketServer() {
    // This ends the thread's wait, on a datagram socket too.
    shutdown(socket.Get(), SHUT_RDWR);
    if (thread.joinable()) {
        thread.join();
    }
}

std::string SocketServer::Address(std::string_view host) const {
    return fmt::format("{}:{}", host, port);
}

std::vector<std::string> SocketServer::Questions() const {
    const std::scoped_lock lock(mutex);
    return questions;
}

void SocketServer::AnswerDatagrams(const std::string& reply) {
    std::array<char, 1024> buffer{};
    sockaddr peer{};
    socklen_t size = sizeof peer;
    // A count of zero or less ends the loop, as after the shutdown. Of a longer datagram only the
    // first 1024 bytes are kept.
    for (ssize_t count = 0; (count = recvfrom(socket.Get(), buffer.data(), buffer.size(), 0, &peer, &size)) > 0;) {
        const std::scoped_lock lock(mutex);
        // Recorded before the reply goes out, so a client that has its answer will find its
        // question in Questions().
        questions.emplace_back(buffer.data(), static_cast<size_t>(count));
        sendto(socket.Get(), reply.data(), reply.size(), MSG_NOSIGNAL, &peer, size);
    }
}

void SocketServer::GreetConnections(const std::string& reply) const {
    // Leaving the loop's body closes the connection, which is the hanging up. After the shutdown
    // accept fails and the loop ends.
    while (const FileDescriptor connection{accept(socket.Get(), nullptr, nullptr)}) {
        send(connection.Get(), reply.data(), reply.size(), MSG_NOSIGNAL);
    }
}

} // namespace Kelmo
