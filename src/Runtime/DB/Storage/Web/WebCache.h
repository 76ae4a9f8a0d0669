#pragma once

#include "Runtime/DB/Storage/Web/WebStorageParameter.h"

#include <map>
#include <optional>

namespace Kelmo {

/// A reply as it was received, and the cache that gave it: `None` for the server, or for no reply at all.
struct CachedText {
    CachingLevel level = CachingLevel::None;
    std::string text;
};

/// Replies by cache id: in memory, in files, and packaged with the game. An id that is no plain name has neither a file
/// nor a packaged text. A file that cannot be read or written is a miss, never a failure.
class WebCache {
public:
    static constexpr std::string_view CACHE_DIRECTORY = "webcache";

    /// What may be used without asking the server.
    std::optional<CachedText> GetFresh(WebStorageParameter& param);
    /// These three give a text however old it is.
    std::optional<CachedText> GetFromMemory(const std::string& id) const;
    static std::optional<CachedText> GetFromFile(const WebStorageParameter& param);
    std::optional<CachedText> GetPackaged(WebStorageParameter& param);
    /// Whether a failed request would find a file or a packaged text.
    static bool HasFallback(const WebStorageParameter& param);

    void Store(const WebStorageParameter& param, const std::string& text);
    /// A text of 100 characters or fewer is not worth a file.
    static void AddCacheToFile(const std::string& id, const std::string& data);
    void Forget(const std::string& id);
    static void RemoveFiles();

private:
    struct Entry {
        int64_t timestamp;
        std::string text;
    };

    static std::optional<Entry> ReadFile(const WebStorageParameter& param);
    void Remember(const WebStorageParameter& param, const Entry& entry);

    std::map<std::string, Entry> memoryCache;
};

} // namespace Kelmo
