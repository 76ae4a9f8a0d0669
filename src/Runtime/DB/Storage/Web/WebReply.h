#pragma once

#include "Runtime/DB/Container/ListContainer.h"
#include "Runtime/DB/Container/RecordContainer.h"
#include "Runtime/DB/Result.h"
#include "Runtime/DB/Storage/Web/WebStorageParameter.h"

/// Reads what a server has sent. Whatever the text holds, the outcome is a result and never an exception.
namespace Kelmo::WebReply {

/// The member in which a server says how it went; 0, or no such member, is success.
inline constexpr std::string_view RESULT = "result";

/// None when the parameter asks for decryption and that fails.
std::optional<std::string> Decrypt(const std::string& text, const WebStorageParameter& param);
/// Decrypts the text and applies the parameter's convertor, in place; code 4 when it does not decrypt.
Result BuildJson(std::string& text, const WebStorageParameter& param);

/// Adds the rows of a table text; code 1 when it cannot be read.
Result ReadTable(std::string_view json, ITableContainer& table);
/// `BuildJson`, then `ReadTable`.
Result BuildTable(std::string text, ITableContainer& table, const WebStorageParameter& param);

/// Gives the record the member `RESULT` and reads the text into it. The server's number; none when it cannot be read.
std::optional<int> ReadRecord(std::string_view json, RecordContainer& record);

/// Reads the answer to a change of rows, whose member of that name goes into `keys`. Code 1 when it cannot be read;
/// code 3, with the answer as the message, when the server refused.
Result ReadKeys(std::string_view json, std::string_view name, IDataBase& keys);

} // namespace Kelmo::WebReply
