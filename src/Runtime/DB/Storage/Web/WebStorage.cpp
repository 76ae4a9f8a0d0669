#include "Runtime/DB/Storage/Web/WebStorage.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Http.h"
#include "Runtime/DB/Storage/AES256.h"
#include "Runtime/DB/Storage/Web/WebReply.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {
namespace {

using Record = WebStorage::Record;
using Keys = ListContainer<StringVariable>;

constexpr std::string_view DATA = "data";

Record FormWith(std::shared_ptr<IDataBase> data) {
    auto form = std::make_shared<RecordContainer>();
    form->AddManagedColumn(DATA, std::move(data));
    return form;
}

void AddText(RecordContainer& form, std::string_view key, std::string_view text) {
    form.AddManagedColumn(key, std::make_shared<StringVariable>(text));
}

Http::Form CreateForm(const WebStorageParameter& param, RecordContainer& form) {
    for (const auto& [key, value] : param.Param) {
        AddText(form, key, value);
    }
    const std::string json = form.ToString();
    return {{std::string(DATA), param.ShouldEncrypt ? AES256::Encrypt(json, param.EncryptKey) : json}};
}

int TimeoutOf(const WebStorageParameter& param) {
    const bool isForced = param.ForcedCacheWebTimeout > 0 && WebCache::HasFallback(param);
    return isForced ? param.ForcedCacheWebTimeout : param.DefaultWebTimeout;
}

Task<> HandleLater(Task<std::string> reply, Action<std::string> handler) {
    handler(co_await reply);
}

std::pair<Result, Record> ReadAnswer(std::string text, const WebStorageParameter& param, std::string_view unreadable) {
    if (Result decoded = WebReply::BuildJson(text, param); !decoded.IsSuccess()) {
        return {decoded, nullptr};
    }
    const auto reply = std::make_shared<RecordContainer>();
    const std::optional<int> code = WebReply::ReadRecord(text, *reply);
    if (!code) {
        return {{.Code = ResultCode::FailedConvertJson, .Message = std::string(unreadable)}, nullptr};
    }
    return {{.Code = *code, .Message = *code == ResultCode::Success ? "" : reply->ToString()}, reply};
}

void Adopt(const Ref<TableBase>& table, const Record& record, std::string_view keyName, const StringVariable& key) {
    if (record->TextOf(keyName).empty()) {
        (*record)[keyName].AsVariable()->SetAsString(key.AsString());
    }
    if (table) {
        table->AddWithoutDuplication(record);
    }
}

void RemoveRow(TableBase& table, std::string_view keyName, std::string_view key) {
    for (int index = 0; index < table.Count(); ++index) {
        if (table.RowAt(index).TextOf(keyName) == key) {
            table.RemoveAt(index);
            return;
        }
    }
}

void ReportChange(const Ref<TableBase>& table, const Result& result, const ResultCallback& callback) {
    if (table && result.IsSuccess()) {
        table->OnSave(result);
    }
    callback(result);
}

} // namespace

void WebStorage::Awake() {
    Object().name = "ZefDBWebStorage";
}

WebParam WebStorage::OrDefault(const std::any& parameter) {
    if (const auto* shared = std::any_cast<WebParam>(&parameter); shared && *shared) {
        return *shared;
    }
    const auto* plain = std::any_cast<WebStorageParameter>(&parameter);
    return std::make_shared<WebStorageParameter>(plain ? *plain : WebStorageParameter{});
}

void WebStorage::Load(ITableContainer& table, ResultCallback callback, const std::any& parameter) {
    table.Clear();
    Pull(table, std::move(callback), parameter);
}

Task<Result> WebStorage::LoadAsync(ITableContainer& table, std::any parameter) {
    table.Clear();
    return PullAsync(table, std::move(parameter));
}

void WebStorage::Pull(ITableContainer& table, ResultCallback callback, const std::any& parameter) {
    const WebParam param = OrDefault(parameter);
    const auto form = std::make_shared<RecordContainer>();
    AddText(*form, HeaderKey::PrimaryKey, table.PrimaryKey());
    const auto read = [param, callback](ITableContainer& target, const std::string& text) {
        callback(WebReply::BuildTable(text, target, *param));
    };
    Post(param, form, {&table, read});
}

Task<Result> WebStorage::PullAsync(Ref<ITableContainer> table, std::any parameter) {
    const WebParam param = OrDefault(parameter);
    const CachedText reply = co_await Get(param);
    co_return WebReply::BuildTable(reply.text, *table, *param);
}

Task<std::pair<Result, Record>> WebStorage::SendRecordAsync(Record record, WebParam param) {
    param = OrDefault(param);
    const std::string text = co_await Post(param, FormWith(record), TimeoutOf(*param));
    co_return ReadAnswer(text, *param, "FailedConvertJson error");
}

void WebStorage::SendRecord(const Record& record, WebParam param, ResultCallback callback) {
    param = OrDefault(param);
    Post(param, FormWith(record),
         [param, callback](const std::string& text) { callback(ReadAnswer(text, *param, "").first); });
}

void WebStorage::SendRecord(TableBase& table, const Record& record, WebParam param, ResultCallback callback) {
    param = OrDefault(param);
    const Record form = FormWith(record);
    form->AddManagedColumn(param->TargetKey, (*record)[param->TargetKey]);
    AddText(*form, HeaderKey::PrimaryKey, param->TargetKey);
    Post(param, form, [table = Ref<TableBase>(table), record, param, callback](std::string text) {
        StringVariable key;
        Result result = WebReply::BuildJson(text, *param);
        if (result.IsSuccess()) {
            result = WebReply::ReadKeys(text, param->TargetKey, key);
        }
        if (result.IsSuccess()) {
            Adopt(table, record, param->TargetKey, key);
        }
        ReportChange(table, result, callback);
    });
}

void WebStorage::SendRecords(Ref<TableBase> table, std::vector<Record> records, WebParam param,
                             ResultCallback callback) {
    param = OrDefault(param);
    const auto list = std::make_shared<ListContainer<RecordContainer>>();
    for (const Record& record : records) {
        list->Add(record);
    }
    const Record form = FormWith(list);
    AddText(*form, HeaderKey::PrimaryKey, param->TargetKey);
    Post(param, form, [table, list, param, callback](std::string text) {
        Keys keys;
        Result result = WebReply::BuildJson(text, *param);
        if (result.IsSuccess()) {
            result = WebReply::ReadKeys(text, param->TargetKey, keys);
        }
        const bool isRefused = result.Code == ResultCode::Crypto || result.Code == ResultCode::ServerRequestError;
        if (!isRefused && (!result.IsSuccess() || keys.Count() < list->Count())) {
            result = {.Code = ResultCode::FailedConvertJson, .Message = text};
        }
        for (int index = 0; result.IsSuccess() && index < list->Count(); ++index) {
            Adopt(table, (*list)[index], param->TargetKey, *keys[index]);
        }
        ReportChange(table, result, callback);
    });
}

void WebStorage::DeleteRecords(TableBase& table, const std::vector<Record>& records, WebParam param,
                               ResultCallback callback) {
    param = OrDefault(param);
    const std::string keyName = table.PrimaryKey();
    const auto doomed = std::make_shared<Keys>();
    for (const Record& record : records) {
        doomed->Emplace(record->TextOf(keyName));
    }
    const Record form = FormWith(doomed);
    AddText(*form, HeaderKey::PrimaryKey, keyName);
    Post(param, form, [table = Ref<TableBase>(table), keyName, param, callback](const std::string& text) {
        Keys deleted;
        const std::optional<std::string> json = WebReply::Decrypt(text, *param);
        const Result result{json ? WebReply::ReadKeys(*json, keyName, deleted).Code : ResultCode::Crypto};
        for (int index = 0; result.IsSuccess() && table && index < deleted.Count(); ++index) {
            RemoveRow(*table, keyName, deleted[index]->AsString());
        }
        ReportChange(table, result, callback);
    });
}

void WebStorage::AssertByTableHeader(ITableContainer& table, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (!table.Header().ContainsKey(name)) {
            throw std::logic_error(fmt::format("not found Header {}", name));
        }
    }
}

Task<CachedText> WebStorage::Get(WebParam param) {
    std::optional<CachedText> cached = cache.GetFresh(*param);
    if (!cached && !param->Url.empty()) {
        const HttpResponse response = co_await Http::Get(param->UrlWithParam(), TimeoutOf(*param));
        if (response.IsSuccess()) {
            cache.Store(*param, response.body);
            co_return CachedText{.text = response.body};
        }
    }
    if (!cached) {
        cached = WebCache::GetFromFile(*param);
    }
    if (!cached && !param->ResourceCacheDirectoryPath.empty()) {
        cached = cache.GetPackaged(*param);
    }
    co_return cached.value_or(CachedText{});
}

Task<std::string> WebStorage::Post(WebParam param, Record form, int timeoutSeconds) {
    std::optional<CachedText> cached = cache.GetFresh(*param);
    if (!cached && !param->Url.empty()) {
        const HttpResponse response = co_await Http::Post(param->Url, CreateForm(*param, *form), timeoutSeconds);
        if (response.IsSuccess()) {
            cache.Store(*param, response.body);
            co_return response.body;
        }
    }
    if (!cached && !param->ResourceCacheDirectoryPath.empty()) {
        cached = cache.GetPackaged(*param);
    }
    co_return cached ? cached->text : "";
}

void WebStorage::Post(const WebParam& param, Record form, Action<std::string> handler) {
    const Task<std::string> reply = Post(param, std::move(form), 0);
    if (reply.IsDone()) {
        handler(reply.GetResult());
    } else {
        HandleLater(reply, std::move(handler));
    }
}

bool WebStorage::Fill(RecordContainer& record, const std::string& text, const WebStorageParameter& param) {
    const std::optional<std::string> json = text.empty() ? std::nullopt : WebReply::Decrypt(text, param);
    if (!json) {
        return false;
    }
    const std::optional<int> code = WebReply::ReadRecord(*json, record);
    if (!code) {
        Log::Info("parse error");
    } else if (*code != ResultCode::Success) {
        cache.Forget(param.CacheId);
    }
    record.Remove(WebReply::RESULT);
    return code == ResultCode::Success;
}

bool WebStorage::FillFromMemory(RecordContainer& record, const WebStorageParameter& param) const {
    const std::optional<CachedText> held = cache.GetFromMemory(param.CacheId);
    if (!held) {
        return false;
    }
    const std::string json = param.ShouldEncrypt ? AES256::Decrypt(held->text, param.EncryptKey) : held->text;
    return WebReply::ReadRecord(json, record) && record.Remove(WebReply::RESULT);
}

} // namespace Kelmo
