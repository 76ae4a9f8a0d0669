/*
 * Turns a host transfer into a task that polls once a frame until the response is there. Get and
 * Post only fill in the request and pass it to Send.
 */
#include "Engine/Scene/Http.h"

#include "Engine/Host/Host.h"
#include "Engine/Scene/Scheduler.h"

#include <fmt/format.h>

namespace Kelmo::Http {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

Task<HttpResponse> Send(HttpRequest request) {
    const auto transfer = Host::Current().http->Start(request);
    while (true) {
        // Waiting comes before the first poll, so even an immediate response arrives in a later
        // frame.
        co_await After(Wait::NextFrame());
        if (auto response = transfer->Poll()) {
            co_return std::move(*response);
        }
    }
}

Task<HttpResponse> Get(std::string url, int timeoutSeconds) {
    return Send({.url = std::move(url), .timeoutSeconds = timeoutSeconds});
}

// The form is read before this returns, so it need not outlive the call.
Task<HttpResponse> Post(std::string url, const Form& form, int timeoutSeconds) {
    std::string body;
    for (const auto& [name, value] : form) {
        // Escaping keeps the separators unambiguous: a = "1 2" and b = "x&y" give
        // "a=1%202&b=x%26y".
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    return Send({.url = std::move(url), .form = std::move(body), .timeoutSeconds = timeoutSeconds});
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

} // namespace Kelmo::Http
