#pragma once

#include "Runtime/DB/Container/TableBase.h"
#include "Runtime/DB/Storage/Web/WebCache.h"
#include "Runtime/Singleton/ComponentHardBase.h"

namespace Kelmo {

/// Loads tables and records from an HTTP server and sends records to it. A POST carries one form field, "data": a JSON
/// object, encrypted on request. A request that fails falls back on the caches, and then reads as an empty reply:
/// code 4 when encrypted, otherwise code 1. A form that cannot be encrypted throws.
class WebStorage final : public ComponentHardBase<WebStorage>, public ITableStorage {
public:
    using Record = std::shared_ptr<RecordContainer>;
    /// A record, or null, and the cache that gave it.
    template <class T>
    using Cached = std::pair<CachingLevel, std::shared_ptr<T>>;

    static ITableStorage& GetInstance() { return Instance(); }

    std::string_view StorageType() const override { return "WebStorage"; }

    // Tables. The parameter is a `WebParam` or a `WebStorageParameter`; anything else stands for the defaults.
    /// These two send nothing, and succeed.
    void Save(ITableContainer&, ResultCallback callback, const std::any&) override { callback({}); }
    void Push(ITableContainer& table, const ResultCallback& callback) { Save(table, callback, {}); }
    /// Loading empties the table and pulls. The callback forms POST, and the awaitable ones GET.
    void Load(ITableContainer& table, ResultCallback callback, const std::any& parameter) override;
    Task<Result> LoadAsync(ITableContainer& table, std::any parameter) override;
    void Pull(ITableContainer& table, ResultCallback callback, const std::any& parameter);
    Task<Result> PullAsync(Ref<ITableContainer> table, std::any parameter);

    // Single records, by GET. A reply that reports an error gives null, and is dropped from the caches.
    template <class T>
    Task<Cached<T>> GetRecordWithCachingTypeAsync(WebParam param) {
        param = OrDefault(param);
        co_return BuildRecord<T>(co_await Get(param), *param);
    }
    template <class T>
    Task<std::shared_ptr<T>> GetRecordAsync(WebParam param) {
        co_return (co_await GetRecordWithCachingTypeAsync<T>(param)).second;
    }
    /// Asks no server.
    template <class T>
    Cached<T> GetRecordOnCache(WebParam param) {
        param = OrDefault(param);
        return BuildRecord<T>(cache.GetFresh(*param).value_or(CachedText{}), *param);
    }
    /// Whatever memory holds, even if it is old or reports an error. Throws when it does not decrypt.
    template <class T>
    std::shared_ptr<T> GetRecordOnMemoryCache(const WebStorageParameter& param) const {
        auto record = std::make_shared<T>();
        return FillFromMemory(*record, param) ? record : nullptr;
    }

    /// These two report the server's own number as the code. The reply is null when it could not be read.
    Task<std::pair<Result, Record>> SendRecordAsync(Record record, WebParam param);
    void SendRecord(const Record& record, WebParam param, ResultCallback callback);

    /// On success a record whose `TargetKey` member is empty gets the key that the server gave it, and joins the table,
    /// which needs a primary key.
    void SendRecord(TableBase& table, const Record& record, WebParam param, ResultCallback callback);
    /// The table may be absent. A reply with fewer keys than records is code 1, and changes nothing.
    void SendRecords(Ref<TableBase> table, std::vector<Record> records, WebParam param, ResultCallback callback);
    /// Removes the rows whose primary keys the server says it has deleted.
    void DeleteRecords(TableBase& table, const std::vector<Record>& records, WebParam param, ResultCallback callback);

    static void RemoveCacheAll() { WebCache::RemoveFiles(); }
    static void AddCacheToFile(const std::string& id, const std::string& data) { WebCache::AddCacheToFile(id, data); }

    /// Throws for the first name that the table's header lacks.
    static void AssertByTableHeader(ITableContainer& table, std::initializer_list<std::string_view> names);

private:
    void Awake() override;

    static WebParam OrDefault(const std::any& parameter);

    Task<CachedText> Get(WebParam param);
    Task<std::string> Post(WebParam param, Record form, int timeoutSeconds);
    /// The handler runs within the call when a cache answers.
    void Post(const WebParam& param, Record form, Action<std::string> handler);

    template <class T>
    Cached<T> BuildRecord(const CachedText& reply, const WebStorageParameter& param) {
        auto record = std::make_shared<T>();
        return {reply.level, Fill(*record, reply.text, param) ? record : nullptr};
    }
    bool Fill(RecordContainer& record, const std::string& text, const WebStorageParameter& param);
    bool FillFromMemory(RecordContainer& record, const WebStorageParameter& param) const;

    WebCache cache;
};

} // namespace Kelmo
