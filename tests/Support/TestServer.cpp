/*
 * Serves GET and POST requests on loopback from a background thread. Both routes end in
 * State::Answer, which records the request, asks the handler and fills in the response. One mutex
 * guards the record and the closing flag and keeps handler calls apart.
 */
#include "Support/TestServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Kelmo {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";

} // namespace

struct TestServer::State {
    void Answer(const httplib::Request& received, const std::string& form, httplib::Response& sent) {
        httplib::Params fields = received.params;
        httplib::detail::parse_query_text(form, fields);

        std::unique_lock lock(mutex);
        // The map keeps the first of equal names, and the query's come first: a=1 in the query and
        // a=2 in the form give 1.
        requests.push_back({received.method, received.path, {fields.begin(), fields.end()}});
        // The lock is held during the call, so a handler that asked for Requests() would deadlock.
        const Reply reply = handler(requests.back());
        // Waiting releases the lock, so other requests are still answered while this one stalls.
        closing.wait(lock, [&] { return !reply.stalls || isClosing; });

        sent.status = reply.status;
        sent.headers.insert(reply.headers.begin(), reply.headers.end());
        sent.set_content(reply.body, "text/plain");
    }

    Handler handler;
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::vector<Request> requests;
};

TestServer::TestServer(Handler handler) : state(std::make_unique<State>()) {
    // Keeps clients that honour this variable from sending loopback requests through a proxy. It
    // holds for the whole process.
    setenv("no_proxy", LOOPBACK, 1);
    state->handler = std::move(handler);
    state->server.Get(".*", [this](const auto& request, auto& response) { state->Answer(request, "", response); });
    // The library's own reading of forms refuses those of more than a few kilobytes.
    state->server.Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
        std::string form;
        read([&](const char* bytes, size_t count) { return form.append(bytes, count), true; });
        state->Answer(request, form, response);
    });
    state->port = state->server.bind_to_any_port(LOOPBACK);
    if (state->port < 0) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // The library's stop() does nothing before the server runs, so a destructor that came too
    // early would wait forever in join().
    while (!state->server.is_running()) {
        std::this_thread::yield();
    }
}

TestServer::TestServer(Reply reply) : TestServer([reply = std::move(reply)](const Request&) { return reply; }) {}

TestServer::~TestServer() {
    {
        const std::scoped_lock lock(state->mutex);
        state->isClosing = true;
    }
    // Stalled answers must be released before the join, as the listening thread waits for its
    // workers to finish.
    state->closing.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string TestServer::Url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", LOOPBACK, state->port, path);
}

std::vector<TestServer::Request> TestServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

} // namespace Kelmo
