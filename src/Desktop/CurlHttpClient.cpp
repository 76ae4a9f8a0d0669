/*
 * Makes HTTP requests through libcurl that advance while they are polled. `Start` hands out a
 * transfer that owns one easy and one multi handle, or one that reports why the library would not
 * load. Each poll lets libcurl do what it can, during which the static callbacks collect headers
 * and body in the transfer's own response. Once libcurl reports the end, `Finish` turns the
 * outcome into that response or an error. With a stepped clock, a poll may wait for real time to
 * catch up.
 */
#include "Desktop/CurlHttpClient.h"

#include "Desktop/RealTimePacer.h"
#include "Desktop/SharedLibrary.h"
#include "Engine/Core/Strings.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace Kelmo {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr int FIRST_ERROR_STATUS = 400;

/// The functions of libcurl that are used here. It is loaded at the first request and not before: it brings two dozen
/// libraries of its own, whose loading would slow down every start, and most runs make no request.
class Curl {
public:
    /// Throws, naming the cause, when the library cannot be loaded.
    static const Curl& Get() {
        // Built on the first call and shared afterwards. If the constructor throws, the static
        // counts as not built, and the next request tries to load the library again.
        static const Curl LOADED;
        return LOADED;
    }

    // Comes first, since the functions below are looked up in it while the members are built in
    // order.
    SharedLibrary library{"libcurl.so.4"};
    LibraryFunction<decltype(curl_global_init)> globalInit{library, "curl_global_init"};
    LibraryFunction<decltype(curl_easy_init)> easyInit{library, "curl_easy_init"};
    LibraryFunction<decltype(curl_easy_cleanup)> easyCleanup{library, "curl_easy_cleanup"};
    LibraryFunction<decltype(curl_easy_setopt)> easySetOption{library, "curl_easy_setopt"};
    LibraryFunction<decltype(curl_easy_getinfo)> easyGetInfo{library, "curl_easy_getinfo"};
    LibraryFunction<decltype(curl_easy_strerror)> easyError{library, "curl_easy_strerror"};
    LibraryFunction<decltype(curl_multi_init)> multiInit{library, "curl_multi_init"};
    LibraryFunction<decltype(curl_multi_cleanup)> multiCleanup{library, "curl_multi_cleanup"};
    LibraryFunction<decltype(curl_multi_add_handle)> multiAdd{library, "curl_multi_add_handle"};
    LibraryFunction<decltype(curl_multi_remove_handle)> multiRemove{library, "curl_multi_remove_handle"};
    LibraryFunction<decltype(curl_multi_perform)> multiPerform{library, "curl_multi_perform"};
    LibraryFunction<decltype(curl_multi_info_read)> multiInfoRead{library, "curl_multi_info_read"};
    LibraryFunction<decltype(curl_multi_poll)> multiPoll{library, "curl_multi_poll"};

private:
    Curl() { globalInit(CURL_GLOBAL_DEFAULT); }
};

/// Answers at once that no request could be made.
class FailedTransfer : public IHttpTransfer {
public:
    explicit FailedTransfer(std::string error) : error(std::move(error)) {}

    std::optional<HttpResponse> Poll() override { return HttpResponse{.error = error}; }

private:
    std::string error;
};

class CurlTransfer : public IHttpTransfer {
public:
    CurlTransfer(const Curl& curl, const HttpRequest& request, const HttpLimits& limits,
                 std::shared_ptr<const IClock> clock)
        : curl(curl), maxReplyBytes(limits.replyBytes), pacer(std::move(clock)) {
        // Throwing here skips the destructor, so `multiRemove` is not given a null handle; the two
        // members still release whichever handle was made.
        if (!easy || !multi) {
            throw std::bad_alloc();
        }
        Describe(request);
        Restrict(request, limits);
        PreferCertificateFolder();
        curl.multiAdd(multi.get(), easy.get());
    }

    // libcurl holds `this` as the context of both callbacks, so a transfer must stay at its
    // address.
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    // The easy handle has to leave the multi handle before either is cleaned up, which the members
    // do right after this.
    ~CurlTransfer() override { curl.multiRemove(multi.get(), easy.get()); }

    std::optional<HttpResponse> Poll() override {
        while (true) {
            int count = 0;
            curl.multiPerform(multi.get(), &count);
            // The multi handle drives a single easy handle, so a message here is the end of this
            // very transfer.
            if (const CURLMsg* ending = curl.multiInfoRead(multi.get(), &count)) {
                return Finish(ending->data.result);
            }
            // A lead is waited out in milliseconds, or until the connection has something to do,
            // and then libcurl gets another turn. Without a lead, the caller is told to come back
            // later.
            const auto lead = static_cast<int>(pacer.Lead().count());
            if (lead == 0) {
                return std::nullopt;
            }
            curl.multiPoll(multi.get(), nullptr, 0, lead, nullptr);
        }
    }

private:
    // `curl_easy_setopt` is variadic and converts nothing: numbers must arrive as `long`, hence
    // the 1L, and a null as a typed pointer.
    template <class T>
    void Set(CURLoption option, T value) {
        curl.easySetOption(easy.get(), option, value);
    }

    void Describe(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_USERAGENT, "Kelmo");
        // Setting a form makes the request a POST. libcurl copies the text, so the request need
        // not outlive the constructor.
        if (request.form) {
            Set(CURLOPT_COPYPOSTFIELDS, request.form->c_str());
        }
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
        // Neither a signal nor a wait for the name resolver's thread may interrupt a frame.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    void Restrict(const HttpRequest& request, const HttpLimits& limits) {
        // A request that starts on https may not be redirected to plain http. The scheme is
        // compared in lower case, so "HTTPS:" counts as well.
        Set(CURLOPT_PROTOCOLS_STR, ToLower(request.url).starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // To libcurl, 0 means no limit on the whole transfer, so a time-out of -5 becomes none at
        // all; the limits on connecting and stalling still hold.
        Set(CURLOPT_TIMEOUT, long{std::max(request.timeoutSeconds, 0)});
        Set(CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, this);
    }

    /// Parsing the system's whole bundle of authorities takes several frames; its folder is searched for just the one.
    void PreferCertificateFolder() {
        char* folder = nullptr;
        // When no folder is reported the bundle stays, or there would be no authorities to verify
        // against.
        if (curl.easyGetInfo(easy.get(), CURLINFO_CAPATH, &folder) == CURLE_OK && folder) {
            Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
        }
    }

    /// Counts bytes of the reply, headers included; false once there are too many.
    bool Admit(size_t count) {
        // Refused bytes are counted too, which is how `Finish` tells this ending from other
        // failures. With a limit of 100, a total of 100 passes and 101 does not.
        replyBytes += count;
        return replyBytes <= maxReplyBytes;
    }

    static size_t OnBody(char* bytes, size_t /*one*/, size_t count, void* context) {
        auto& self = *static_cast<CurlTransfer*>(context);
        if (!self.Admit(count)) {
            // A result other than `count` makes libcurl abort the transfer.
            return 0;
        }
        self.response.body.append(bytes, count);
        return count;
    }

    static size_t OnHeader(char* bytes, size_t /*one*/, size_t count, void* context) {
        auto& self = *static_cast<CurlTransfer*>(context);
        const std::string_view line(bytes, count);
        if (line.starts_with("HTTP/")) {
            self.response.headers.clear(); // They were those of a redirection.
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Names are kept in lower case, so look them up that way. Only the first colon splits:
            // "X: a:b" gives "x" and "a:b".
            self.response.headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
        }
        return self.Admit(count) ? count : 0;
    }

    HttpResponse Finish(CURLcode outcome) {
        if (outcome != CURLE_OK) {
            return {.error = replyBytes > maxReplyBytes ? "The reply is too large" : curl.easyError(outcome)};
        }
        long status = 0;
        curl.easyGetInfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // A 404 still hands over its body and headers, with "HTTP status 404" as the error.
        if (status >= FIRST_ERROR_STATUS) {
            response.error = fmt::format("HTTP status {}", status);
        }
        return std::move(response);
    }

    // Declared above the handles, since their initialisers make them through it.
    const Curl& curl;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl.multiInit(), curl.multiCleanup.Get()};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl.easyInit(), curl.easyCleanup.Get()};
    HttpResponse response;
    size_t replyBytes = 0;
    size_t maxReplyBytes;
    RealTimePacer pacer;
};

} // namespace

CurlHttpClient::CurlHttpClient(std::shared_ptr<const IClock> steppedClock, HttpLimits limits)
    : steppedClock(std::move(steppedClock)), limits(limits) {}

std::unique_ptr<IHttpTransfer> CurlHttpClient::Start(const HttpRequest& request) {
    const Curl* curl = nullptr;
    try {
        curl = &Curl::Get();
    } catch (const std::runtime_error& error) {
        return std::make_unique<FailedTransfer>(error.what());
    }
    return std::make_unique<CurlTransfer>(*curl, request, limits, steppedClock);
}

} // namespace Kelmo
