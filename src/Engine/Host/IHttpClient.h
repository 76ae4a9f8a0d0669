#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Kelmo {

struct HttpRequest {
    std::string url;
    /// A URL-encoded form to POST; without one the request is a GET.
    std::optional<std::string> form;
    /// For the whole exchange; 0 is none. A connection that cannot be made, or has stalled, is given up regardless.
    int timeoutSeconds = 0;
};

struct HttpResponse {
    /// A whole reply came, and its status is below 400.
    bool IsSuccess() const { return error.empty(); }

    /// 0 when no reply came.
    int status = 0;
    std::string body;
    /// By lower-case name.
    std::map<std::string, std::string, std::less<>> headers;
    /// Why the request failed; empty when it did not.
    std::string error;
};

/// A request under way. Destroying it cancels the request.
class IHttpTransfer {
public:
    virtual ~IHttpTransfer() = default;

    /// Does what can be done without waiting. Gives the response once the exchange is over, and is not called again.
    virtual std::optional<HttpResponse> Poll() = 0;
};

/// Speaks http and https only, checks certificates and bounds the size of a reply. Scripts use `Http::Send`.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Whatever is wrong with the request is reported in its response.
    virtual std::unique_ptr<IHttpTransfer> Start(const HttpRequest& request) = 0;
};

} // namespace Kelmo
