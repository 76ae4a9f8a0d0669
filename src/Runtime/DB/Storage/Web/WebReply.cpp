#include "Runtime/DB/Storage/Web/WebReply.h"

#include "Runtime/DB/Json/JsonConvertor.h"
#include "Runtime/DB/Storage/AES256.h"
#include "Runtime/DB/Storage/Cipher.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo::WebReply {

std::optional<std::string> Decrypt(const std::string& text, const WebStorageParameter& param) {
    try {
        return param.ShouldEncrypt ? AES256::Decrypt(text, param.EncryptKey) : text;
    } catch (const Cipher::Error&) {
        return std::nullopt;
    }
}

Result BuildJson(std::string& text, const WebStorageParameter& param) {
    std::optional<std::string> plain = Decrypt(text, param);
    if (!plain) {
        return {.Code = ResultCode::Crypto, .Message = "crypto error"};
    }
    text = param.RequestConvertor ? param.RequestConvertor(*plain) : std::move(*plain);
    return {};
}

Result ReadTable(std::string_view json, ITableContainer& table) {
    try {
        JsonConvertor::Read(table, json);
        return {};
    } catch (const std::exception&) {
        return {.Code = ResultCode::FailedConvertJson, .Message = "FailedConvertJson"};
    }
}

Result BuildTable(std::string text, ITableContainer& table, const WebStorageParameter& param) {
    const Result decoded = BuildJson(text, param);
    return decoded.IsSuccess() ? ReadTable(text, table) : decoded;
}

std::optional<int> ReadRecord(std::string_view json, RecordContainer& record) {
    const auto number = std::make_shared<IntVariable>();
    record.AddManagedColumn(RESULT, number);
    return record.ParseJson(json) ? std::optional(number->AsInt()) : std::nullopt;
}

Result ReadKeys(std::string_view json, std::string_view name, IDataBase& keys) {
    IntVariable number;
    RecordContainer reply;
    reply.AddManagedColumns({{RESULT, number}, {name, keys}});
    if (!reply.ParseJson(json)) {
        return {ResultCode::FailedConvertJson};
    }
    return number.AsBool() ? Result{.Code = ResultCode::ServerRequestError, .Message = reply.ToString()} : Result{};
}

} // namespace Kelmo::WebReply
