#pragma once

#include "Engine/Core/EnumNames.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kelmo {

/// Bit flags: the caches that a request uses, or the one that answered it.
enum class CachingLevel { None, Resource, File, FileAndResource, Memory, FileAndMemory = 6, All };
constexpr auto EnumNames(CachingLevel) {
    return NameTable("None", "Resource", "File", "FileAndResource", "Memory", "", "FileAndMemory", "All");
}

/// Describes one request of the web storage.
struct WebStorageParameter {
    bool IsEnabledCache() const { return CachingLevel != Kelmo::CachingLevel::None; }
    bool Uses(Kelmo::CachingLevel cache) const;
    void StopUsing(Kelmo::CachingLevel cache);
    /// The address of a GET.
    std::string UrlWithParam() const;
    std::string ToString() const;

    /// Without one nothing is sent, and the request counts as failed.
    std::string Url;
    /// Passes the form and the reply through `AES256`.
    bool ShouldEncrypt = false;
    /// Empty for the cipher's default key.
    std::string EncryptKey;
    /// The record member that the server fills in.
    std::string TargetKey;
    /// Applied to a reply between decrypting and parsing it, by table loads and record sends.
    std::function<std::string(const std::string&)> RequestConvertor;
    /// The query of a GET; further members of the form of a POST.
    std::vector<std::pair<std::string, std::string>> Param;

    /// The folder of the packaged texts that stand in for a reply.
    std::string ResourceCacheDirectoryPath;
    bool ResourceCacheEnableBeforeWeb = false;
    /// Loses its `File` bit once a packaged text has answered.
    Kelmo::CachingLevel CachingLevel = Kelmo::CachingLevel::None;
    std::string CacheId;
    /// For how many seconds a cached reply is fresh.
    int64_t CacheTime = 0;

    // Seconds, for the awaitable forms; 0 is none.
    /// Used instead of the default when there is a file or a packaged text to fall back on.
    int ForcedCacheWebTimeout = 0;
    int DefaultWebTimeout = 0;
};

/// Shared between the caller and the running request. Null stands for the defaults.
using WebParam = std::shared_ptr<WebStorageParameter>;

} // namespace Kelmo
