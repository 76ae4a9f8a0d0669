#include "Runtime/DB/Storage/Web/WebStorageParameter.h"

#include "Engine/Scene/Http.h"

#include <fmt/format.h>

namespace Kelmo {

bool WebStorageParameter::Uses(Kelmo::CachingLevel cache) const {
    return (static_cast<int>(CachingLevel) & static_cast<int>(cache)) != 0;
}

void WebStorageParameter::StopUsing(Kelmo::CachingLevel cache) {
    CachingLevel = static_cast<Kelmo::CachingLevel>(static_cast<int>(CachingLevel) & ~static_cast<int>(cache));
}

std::string WebStorageParameter::UrlWithParam() const {
    std::string url = Url;
    char separator = '?';
    for (const auto& [key, value] : Param) {
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), key, Http::EscapeUrl(value));
    }
    return url;
}

std::string WebStorageParameter::ToString() const {
    return fmt::format("Webparam : {} & cache : {} & {}", Url, CacheId, EnumToString(CachingLevel));
}

} // namespace Kelmo
