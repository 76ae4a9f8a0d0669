#include "Runtime/DB/Storage/Web/WebCache.h"

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NumberText.h"
#include "Engine/Core/Unicode.h"
#include "Engine/Host/Host.h"
#include "Runtime/DB/Storage/FileStorageUtil.h"
#include "Runtime/DB/Storage/ResourceStorage.h"

namespace Kelmo {
namespace {

constexpr size_t SHORT_TEXT_LENGTH = 100;
/// A packaged text may be a copy of a cache file; a first line shorter than this is taken for its time stamp.
constexpr size_t HEAD_LINE_LIMIT = 99;

int64_t GetTimestamp() {
    return DateTime::Now().Timestamp();
}

bool IsFresh(int64_t timestamp, const WebStorageParameter& param) {
    const auto age = static_cast<int64_t>(static_cast<uint64_t>(GetTimestamp()) - static_cast<uint64_t>(timestamp));
    return age < param.CacheTime;
}

bool IsAllowed(const std::string& id) {
    if (id.empty() || FileStorageUtil::IsPlainName(id)) {
        return true;
    }
    Log::Warning("[WebStorage] Refused the cache id {}", id);
    return false;
}

Path Folder() {
    return FileStorageUtil::GetPath(WebCache::CACHE_DIRECTORY);
}

Path FileOf(const std::string& id) {
    return Folder() / (id + ".txt");
}

std::string ReadPackaged(const WebStorageParameter& param) {
    const Path path = Path(param.ResourceCacheDirectoryPath) / param.CacheId;
    return IsAllowed(param.CacheId) ? ResourceStorage::ReadAsset(path.string()) : "";
}

template <class Change>
void TryToChangeFiles(Change change) {
    try {
        change(*Host::Current().files);
    } catch (const FileError& error) {
        Log::Warning("[WebStorage] {}", error.what());
    }
}

} // namespace

std::optional<CachedText> WebCache::GetFresh(WebStorageParameter& param) {
    if (!param.IsEnabledCache()) {
        return std::nullopt;
    }
    const auto held = memoryCache.find(param.CacheId);
    if (param.Uses(CachingLevel::Memory) && held != memoryCache.end() && IsFresh(held->second.timestamp, param)) {
        return CachedText{CachingLevel::Memory, held->second.text};
    }
    if (auto packaged = param.ResourceCacheEnableBeforeWeb ? GetPackaged(param) : std::nullopt) {
        return packaged;
    }
    if (const auto entry = ReadFile(param); entry && IsFresh(entry->timestamp, param)) {
        Remember(param, *entry);
        return CachedText{CachingLevel::File, entry->text};
    }
    return std::nullopt;
}

std::optional<CachedText> WebCache::GetFromMemory(const std::string& id) const {
    const auto held = memoryCache.find(id);
    return held == memoryCache.end() ? std::nullopt
                                     : std::optional(CachedText{CachingLevel::Memory, held->second.text});
}

std::optional<CachedText> WebCache::GetFromFile(const WebStorageParameter& param) {
    const auto entry = ReadFile(param);
    return entry ? std::optional(CachedText{CachingLevel::File, entry->text}) : std::nullopt;
}

std::optional<CachedText> WebCache::GetPackaged(WebStorageParameter& param) {
    std::string text = ReadPackaged(param);
    if (const size_t lineEnd = text.find('\n'); lineEnd < HEAD_LINE_LIMIT) {
        text.erase(0, lineEnd + 1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    param.StopUsing(CachingLevel::File);
    Store(param, text);
    return CachedText{CachingLevel::Resource, std::move(text)};
}

bool WebCache::HasFallback(const WebStorageParameter& param) {
    return ReadFile(param) || (param.Uses(CachingLevel::Resource) && !ReadPackaged(param).empty());
}

void WebCache::Store(const WebStorageParameter& param, const std::string& text) {
    Remember(param, {GetTimestamp(), text});
    if (param.Uses(CachingLevel::File)) {
        AddCacheToFile(param.CacheId, text);
    }
}

void WebCache::AddCacheToFile(const std::string& id, const std::string& data) {
    if (ToUtf16(data).size() > SHORT_TEXT_LENGTH && IsAllowed(id)) {
        const std::string content = fmt::format("{}\n{}", GetTimestamp(), data);
        TryToChangeFiles([&](IFileSystem& files) { files.Replace(FileOf(id), content); });
    }
}

void WebCache::Forget(const std::string& id) {
    memoryCache.erase(id);
    if (IsAllowed(id)) {
        TryToChangeFiles([&](IFileSystem& files) { files.Remove(FileOf(id)); });
    }
}

void WebCache::RemoveFiles() {
    TryToChangeFiles([](IFileSystem& files) {
        for (const Path& file : files.List(Folder())) {
            files.Remove(file);
        }
        files.Remove(Folder());
    });
}

std::optional<WebCache::Entry> WebCache::ReadFile(const WebStorageParameter& param) {
    if (!param.Uses(CachingLevel::File) || !IsAllowed(param.CacheId)) {
        return std::nullopt;
    }
    const auto parts = FileStorageUtil::ReadFileHeadLineAndData(FileOf(param.CacheId));
    const auto timestamp = parts ? TryParseInt<int64_t>(parts->first) : std::nullopt;
    return timestamp ? std::optional(Entry{*timestamp, parts->second}) : std::nullopt;
}

void WebCache::Remember(const WebStorageParameter& param, const Entry& entry) {
    if (param.Uses(CachingLevel::Memory)) {
        memoryCache.insert_or_assign(param.CacheId, entry);
    }
}

} // namespace Kelmo
