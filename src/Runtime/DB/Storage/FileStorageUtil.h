#pragma once

#include "Engine/Host/IFileSystem.h"
#include "Runtime/DB/Container/ContainerInterfaces.h"
#include "Runtime/DB/Result.h"

#include <optional>

/// Table files, for the storages and the table service; main thread only. A file that cannot be read or written throws
/// `FileError`.
namespace Kelmo::FileStorageUtil {

std::string GetFileName(std::string_view tableName);
/// Inside the data folder.
Path GetPath(std::string_view fileName);
Path GetTablePath(std::string_view tableName);
/// Whether a name from outside may become part of a file's name: it cannot lead to another folder.
bool IsPlainName(std::string_view name);

/// Replaces the file in one step.
void WriteFile(std::string_view data, const Path& path);
/// Encrypts the text first, unless the key is empty.
void Write(std::string_view data, std::string_view fileName, std::string_view key);
/// Makes every later write of the file fail, until the next launch.
void WriteProtect(const Path& path);
void RemoveFile(const Path& path);

/// None when there is no such file.
std::optional<std::string> ReadFile(const Path& path);
/// The first line and the rest; none when the file is missing or cannot be read.
std::optional<std::pair<std::string, std::string>> ReadFileHeadLineAndData(const Path& path);
/// Empty when there is no such file. What does not decrypt is given as it is, so a plain file loads under any key.
std::string ReadAndDecrypt(const Path& path, std::string_view key);

/// The table's text from its own file, or else from where it was saved before the data folder moved.
std::string GetFileDataWithPathList(const std::string& tableName, std::string_view key);
/// Adds that text's rows to the table.
Result LoadByFile(ITableContainer& table, std::string_view key);

/// Filled up with underscores to the length of an AES-128 key.
std::string PadKey(std::string_view key);
/// The cipher of table files: Base64 of AES-CBC under the padded key, with an initialisation vector of zeros.
std::string AESEncrypt256(std::string_view input, std::string_view key);
std::string AESDecrypt256(std::string_view input, std::string_view key);

/// Over UTF-16 units. The registry stores it, so it must never change.
int HashText(std::string_view text);

} // namespace Kelmo::FileStorageUtil
