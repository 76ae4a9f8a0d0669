#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kelmo {

/// A real HTTP server on loopback, for as long as it lives.
class TestServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The query's and the form's fields, unescaped.
        std::map<std::string, std::string> fields;
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        /// Says nothing until the server is destroyed.
        bool stalls = false;
    };

    /// Runs on the server's threads, one call at a time, so it must not touch the application.
    using Handler = std::function<Reply(const Request&)>;

    explicit TestServer(Handler handler);
    /// Gives every request the same answer.
    explicit TestServer(Reply reply);
    ~TestServer();

    /// `path` is empty or begins with a slash.
    std::string Url(std::string_view path = {}) const;
    /// Those received so far, in order.
    std::vector<Request> Requests() const;

    /// An address that refuses connections.
    static constexpr const char* DEAD_URL = "http://127.0.0.1:1";

private:
    struct State;

    std::unique_ptr<State> state;
};

} // namespace Kelmo
