/*
 * Sends one message to a server over TCP or UDP and gathers the reply, with neither the look-up
 * nor the socket blocking the caller. Each Poll runs Connect, Send and Receive in turn; a step
 * that is not done ends the poll, and the next poll starts from the top, where finished steps pass
 * at once. A runtime_error thrown on the way, system_error included, becomes a reply with an
 * error. Waits last no longer than the pacer's lead, which is zero without a stepped clock.
 */
#include "Desktop/PosixSocketClient.h"

#include "Desktop/FileDescriptor.h"
#include "Desktop/RealTimePacer.h"
#include "Engine/Core/NumberText.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <future>
#include <thread>

namespace Kelmo {
namespace {

using Resolver = PosixSocketClient::Resolver;

/// Throws the cause of a failed call, unless it only says to come back later.
void RequireRetryable() {
    // EINPROGRESS is how a non-blocking connect says that it is under way.
    if (errno != EAGAIN && errno != EINTR && errno != EINPROGRESS) {
        throw std::system_error(errno, std::generic_category());
    }
}

// Splits the server at its first colon: "host:7000" gives port 7000, and "host" the default port.
// A port that cannot be parsed skips the look-up and ends in the same error as an unknown host.
sockaddr_in FindEndPoint(const Resolver& resolver, const std::string& server, uint16_t defaultPort) {
    const size_t colon = server.find(':');
    const auto port = colon == std::string::npos ? defaultPort : TryParseInt<uint16_t>(server.substr(colon + 1));
    const auto address = port ? resolver(server.substr(0, colon)) : std::nullopt;
    if (!address) {
        throw std::runtime_error("There is no server " + server);
    }
    // The resolver's address is in network byte order already, so only the port is converted.
    return {.sin_family = AF_INET, .sin_port = htons(*port), .sin_addr = {*address}};
}

/// The system's look-up can neither be polled nor cancelled, so it is left to a thread that nobody waits for.
std::future<sockaddr_in> LookUp(const Resolver& resolver, const SocketRequest& request) {
    std::packaged_task task(FindEndPoint);
    auto endPoint = task.get_future();
    // The thread gets its own copies of the arguments, so it may outlive the exchange. What
    // FindEndPoint throws is kept in the future until get() is called. Unlike a future from
    // std::async, this one does not block when it is destroyed.
    std::thread(std::move(task), resolver, request.server, request.defaultPort).detach();
    return endPoint;
}

class PosixExchange : public ISocketExchange {
public:
    PosixExchange(SocketRequest question, Resolver resolver, std::shared_ptr<const IClock> steppedClock)
        : request(std::move(question)), resolver(std::move(resolver)), pacer(std::move(steppedClock)) {}

    std::optional<SocketReply> Poll() override {
        try {
            if (Connect() && Send() && Receive()) {
                return SocketReply{.bytes = std::move(received)};
            }
            return std::nullopt;
        } catch (const std::runtime_error& error) {
            return SocketReply{.error = error.what()};
        }
    }

private:
    // Each of the three steps goes as far as it can, and says whether it is done.
    bool Connect() {
        if (socket) {
            return true;
        }
        // The future stays valid until get() takes its result, so polls that come before then do
        // not start a second look-up.
        if (!lookUp.valid()) {
            lookUp = LookUp(resolver, request);
        }
        if (lookUp.wait_for(pacer.Lead()) != std::future_status::ready) {
            return false;
        }
        const sockaddr_in endPoint = lookUp.get();
        const int type = request.transport == Transport::Datagram ? SOCK_DGRAM : SOCK_STREAM;
        socket = FileDescriptor(::socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        // A connected datagram socket hears nobody but its server. A refusal shows in the next send or receive.
        if (!socket || connect(socket.Get(), reinterpret_cast<const sockaddr*>(&endPoint), sizeof endPoint) != 0) {
            // A connection still under way is enough for this step: the socket becomes writable
            // once the attempt is settled, and Send polls for that.
            RequireRetryable();
        }
        return true;
    }

    bool Send() {
        std::string& unsent = request.message;
        while (!unsent.empty() && IsReady(POLLOUT)) {
            // Without MSG_NOSIGNAL, sending on a connection that the server has closed would raise
            // SIGPIPE, which ends the process by default.
            const ssize_t count = send(socket.Get(), unsent.data(), unsent.size(), MSG_NOSIGNAL);
            if (count < 0) {
                RequireRetryable();
                break;
            }
            // A stream may take only part of the message; the rest stays for the next round or the
            // next poll.
            unsent.erase(0, static_cast<size_t>(count));
        }
        return unsent.empty();
    }

    bool Receive() {
        // One byte more than is allowed, so that an oversized datagram shows: with a limit of 100,
        // one of 150 bytes is cut to 101 and refused, not cut to 100 and accepted.
        std::string buffer(request.maxReplyBytes + 1, '\0');
        while (IsReady(POLLIN)) {
            const ssize_t count = recv(socket.Get(), buffer.data(), buffer.size(), 0);
            if (count < 0) {
                RequireRetryable();
                break;
            }
            received.append(buffer, 0, static_cast<size_t>(count));
            if (received.size() > request.maxReplyBytes) {
                throw std::runtime_error("The reply is too large");
            }
            // A stream's reply is complete when the server closes its side, a datagram's with the
            // first packet, even an empty one.
            if (count == 0 || request.transport == Transport::Datagram) {
                return true;
            }
        }
        return false;
    }

    bool IsReady(short event) const {
        pollfd watched{.fd = socket.Get(), .events = event};
        // poll also reports errors and hang-ups that were not asked for, so the send or recv that
        // follows gets to see their cause.
        return poll(&watched, 1, static_cast<int>(pacer.Lead().count())) > 0;
    }

    SocketRequest request;
    Resolver resolver;
    RealTimePacer pacer;
    std::future<sockaddr_in> lookUp;
    FileDescriptor socket;
    std::string received;
};

} // namespace

std::optional<uint32_t> ResolveHost(const std::string& host) {
    // Asking for IPv4 alone is what makes the cast to sockaddr_in below valid.
    const addrinfo hints{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) {
        return std::nullopt;
    }
    const uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

PosixSocketClient::PosixSocketClient(std::shared_ptr<const IClock> steppedClock, Resolver resolver)
    : steppedClock(std::move(steppedClock)), resolver(std::move(resolver)) {}

std::unique_ptr<ISocketExchange> PosixSocketClient::Start(const SocketRequest& request) {
    return std::make_unique<PosixExchange>(request, resolver, steppedClock);
}

} // namespace Kelmo
