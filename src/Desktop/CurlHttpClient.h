#pragma once

#include "Engine/Host/IClock.h"
#include "Engine/Host/IHttpClient.h"

namespace Kelmo {

/// What holds for every request, whatever its own time-out.
struct HttpLimits {
    long connectSeconds = 10;
    /// How long a connection may stay silent.
    long stallSeconds = 20;
    size_t replyBytes = size_t{16} * 1024 * 1024;
};

class CurlHttpClient : public IHttpClient {
public:
    /// With a stepped clock, polling waits for real time to catch up with it. Without that, game time would race
    /// through any time-out before a server could answer.
    explicit CurlHttpClient(std::shared_ptr<const IClock> steppedClock = nullptr, HttpLimits limits = {});

    std::unique_ptr<IHttpTransfer> Start(const HttpRequest& request) override;

private:
    std::shared_ptr<const IClock> steppedClock;
    HttpLimits limits;
};

} // namespace Kelmo
