#include "Desktop/CurlHttpClient.h"

#include "Desktop/RealTimePacer.h"
#include "Engine/Core/Strings.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace Kelmo {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr int FIRST_ERROR_STATUS = 400;

class CurlTransfer : public IHttpTransfer {
public:
    CurlTransfer(const HttpRequest& request, const HttpLimits& limits, std::shared_ptr<const IClock> clock)
        : maxReplyBytes(limits.replyBytes), pacer(std::move(clock)) {
        if (!easy || !multi) {
            throw std::bad_alloc();
        }
        Describe(request);
        Restrict(request, limits);
        PreferCertificateFolder();
        curl_multi_add_handle(multi.get(), easy.get());
    }

    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer() override { curl_multi_remove_handle(multi.get(), easy.get()); }

    std::optional<HttpResponse> Poll() override {
        while (true) {
            int count = 0;
            curl_multi_perform(multi.get(), &count);
            if (const CURLMsg* ending = curl_multi_info_read(multi.get(), &count)) {
                return Finish(ending->data.result);
            }
            const auto lead = static_cast<int>(pacer.Lead().count());
            if (lead == 0) {
                return std::nullopt;
            }
            curl_multi_poll(multi.get(), nullptr, 0, lead, nullptr);
        }
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void Describe(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_USERAGENT, "Kelmo");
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
        Set(CURLOPT_PROTOCOLS_STR, ToLower(request.url).starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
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
        if (curl_easy_getinfo(easy.get(), CURLINFO_CAPATH, &folder) == CURLE_OK && folder) {
            Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
        }
    }

    /// Counts bytes of the reply, headers included; false once there are too many.
    bool Admit(size_t count) {
        replyBytes += count;
        return replyBytes <= maxReplyBytes;
    }

    static size_t OnBody(char* bytes, size_t /*one*/, size_t count, void* context) {
        auto& self = *static_cast<CurlTransfer*>(context);
        if (!self.Admit(count)) {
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
            self.response.headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
        }
        return self.Admit(count) ? count : 0;
    }

    HttpResponse Finish(CURLcode outcome) {
        if (outcome != CURLE_OK) {
            return {.error = replyBytes > maxReplyBytes ? "The reply is too large" : curl_easy_strerror(outcome)};
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (status >= FIRST_ERROR_STATUS) {
            response.error = fmt::format("HTTP status {}", status);
        }
        return std::move(response);
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
    HttpResponse response;
    size_t replyBytes = 0;
    size_t maxReplyBytes;
    RealTimePacer pacer;
};

} // namespace

CurlHttpClient::CurlHttpClient(std::shared_ptr<const IClock> steppedClock, HttpLimits limits)
    : steppedClock(std::move(steppedClock)), limits(limits) {}

std::unique_ptr<IHttpTransfer> CurlHttpClient::Start(const HttpRequest& request) {
    // The library's one-time set-up is put off until a request needs it: most runs make none.
    [[maybe_unused]] static const CURLcode SET_UP = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlTransfer>(request, limits, steppedClock);
}

} // namespace Kelmo
