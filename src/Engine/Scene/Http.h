#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Host/IHttpClient.h"

#include <string_view>
#include <vector>

/// Requests that never hold up a frame. Their tasks end in a later frame and never fail: the response tells.
namespace Kelmo::Http {

using Form = std::vector<std::pair<std::string, std::string>>;

Task<HttpResponse> Send(HttpRequest request);
Task<HttpResponse> Get(std::string url, int timeoutSeconds = 0);
Task<HttpResponse> Post(std::string url, const Form& form, int timeoutSeconds = 0);

/// Percent-escapes every byte but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

} // namespace Kelmo::Http
