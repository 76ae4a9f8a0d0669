/*
 * Finds, reads, writes and encrypts the files that hold tables. A load goes from `LoadByFile`
 * through `GetFileDataWithPathList`, which tries the table's own file and then its earlier places,
 * to `ReadAndDecrypt`, and ends by handing the text to `JsonConvertor`. A write goes through
 * `Write`, which encrypts if there is a key, to `WriteFile`, which first consults the set of
 * protected paths. That set is global, so it binds all callers of `WriteFile`, but `RemoveFile`
 * does not ask it.
 */
#include "Runtime/DB/Storage/FileStorageUtil.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Core/Unicode.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/AppInfo.h"
#include "Engine/Scene/Preferences.h"
#include "Runtime/DB/Core/TableModel.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/DB/Json/JsonConvertor.h"
#include "Runtime/DB/Storage/Cipher.h"
#include "Runtime/DB/Storage/LocalStorage.h"

#include <set>

namespace Kelmo::FileStorageUtil {
namespace {

constexpr size_t KEY_LENGTH = 16;
// Counted in bytes. With the prefix of table files a name has at most 204, below the 255 that
// common file systems allow.
constexpr size_t MAX_NAME_LENGTH = 200;
/// A file of no more characters than this holds an empty table.
constexpr size_t EMPTY_TABLE_LENGTH = 10;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::array<char, Cipher::BLOCK_SIZE> ZEROS{};
constexpr std::string_view ZERO_IV(ZEROS.data(), ZEROS.size());

struct ProtectedFiles {
    std::set<Path> paths;
};

IFileSystem& Files() {
    return *Host::Current().files;
}

/// Where the table has been saved, oldest first.
std::vector<std::string> EarlierPaths(const std::string& tableName) {
    std::vector<std::string> paths;
    // The table service's own table has its former path in the preferences, since the paths of the
    // others are looked up through the service.
    if (tableName == TableService::TABLENAME) {
        if (Preferences::HasKey(tableName)) {
            paths.push_back(Preferences::GetString(tableName));
            Log::Info("{}", paths.back());
        }
    } else if (const auto info = TableService::GetTableInfo(tableName, false)) {
        for (const auto& path : info->PathList) {
            paths.push_back(path->AsString());
        }
    }
    return paths;
}

} // namespace

std::string GetFileName(std::string_view tableName) {
    return fmt::format("{}{}", LocalStorage::FILE_NAME_PREFIX, tableName);
}

Path GetPath(std::string_view fileName) {
    return AppInfo::Current().dataFolder / fileName;
}

Path GetTablePath(std::string_view tableName) {
    return GetPath(GetFileName(tableName));
}

bool IsPlainName(std::string_view name) {
    // A quote too: table names are written unescaped into the registry and into backups.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == '"'; };
    // The test above takes its characters as unsigned: as plain `char`, the bytes of non-ASCII
    // letters could be negative and would pass for control characters.
    return !name.empty() && name.size() <= MAX_NAME_LENGTH && name.find("..") == std::string_view::npos &&
           std::ranges::none_of(name, isForbidden);
}

void WriteFile(std::string_view data, const Path& path) {
    if (Global<ProtectedFiles>().paths.contains(path)) {
        throw FileError(fmt::format("Cannot write {}: it is protected until the next launch", path.string()));
    }
    Files().Replace(path, data);
}

void Write(std::string_view data, std::string_view fileName, std::string_view key) {
    if (key.empty()) {
        WriteFile(data, GetPath(fileName));
    } else {
        WriteFile(AESEncrypt256(data, key), GetPath(fileName));
    }
}

void WriteProtect(const Path& path) {
    // Held in memory and matched by path, so pass a path built by `GetPath`, as `Write` does.
    Global<ProtectedFiles>().paths.insert(path);
}

void RemoveFile(const Path& path) {
    Files().Remove(path);
}

std::optional<std::string> ReadFile(const Path& path) {
    if (!Files().Exists(path)) {
        return std::nullopt;
    }
    std::string text = Files().Read(path);
    if (text.starts_with(BYTE_ORDER_MARK)) {
        // Left in, the mark would make an encrypted file fail the Base64 check.
        text.erase(0, BYTE_ORDER_MARK.size());
    }
    return text;
}

std::optional<std::pair<std::string, std::string>> ReadFileHeadLineAndData(const Path& path) {
    try {
        if (const std::optional<std::string> text = ReadFile(path)) {
            const size_t end = text->find('\n');
            // Without a line break the whole text is the first line and the rest is empty. A
            // carriage return before the break stays in the first line.
            return std::pair(text->substr(0, end), end == std::string::npos ? "" : text->substr(end + 1));
        }
    } catch (const FileError& error) {
        Log::Warning("[FileStorage] {}", error.what());
    }
    return std::nullopt;
}

std::string ReadAndDecrypt(const Path& path, std::string_view key) {
    std::string stored = ReadFile(path).value_or("");
    try {
        // Text encrypted under a different key also comes back undecrypted, and refusing it is
        // left to the caller. A `FileError` passes through.
        return key.empty() ? stored : AESDecrypt256(stored, key);
    } catch (const Cipher::Error&) {
        return stored;
    }
}

std::string GetFileDataWithPathList(const std::string& tableName, std::string_view key) {
    std::string text = ReadAndDecrypt(GetTablePath(tableName), key);
    if (text.empty()) {
        const std::vector<std::string> paths = EarlierPaths(tableName);
        // Goes from the newest place to the oldest and stops at the first that gives text.
        for (auto path = paths.rbegin(); path != paths.rend() && text.empty(); ++path) {
            // The registry may have come from a backup, so it is not trusted with any other file.
            if (Path(*path).filename() == GetFileName(tableName) && path->find('\0') == std::string::npos) {
                text = ReadAndDecrypt(*path, key);
            }
        }
    }
    return text;
}

Result LoadByFile(ITableContainer& table, std::string_view key) {
    Result result{.Path = GetTablePath(table.Name())};
    try {
        const std::string text = GetFileDataWithPathList(table.Name(), key);
        // Shorter text, such as `[]`, counts as a success that adds no rows and leaves `HashCode`
        // at 0.
        if (ToUtf16(text).size() > EMPTY_TABLE_LENGTH) {
            // Set before the conversion, so a result with `FailedConvertJson` still carries the
            // hash. `Path` names the table's own file even when the text came from an earlier
            // place.
            result.HashCode = HashText(text);
            JsonConvertor::Read(table, text);
        }
    } catch (const FileError& error) {
        Log::Info("[Exception] {0}/{1}: {0}", error.what(), TypeName(typeid(error)));
        result.Code = ResultCode::ErrorFile;
        result.Message = error.what();
    } catch (const std::exception& error) {
        result.Code = ResultCode::FailedConvertJson;
        result.Message = fmt::format("FailedConvertJson some Error BuildTableContainer {}", error.what());
    }
    return result;
}

std::string PadKey(std::string_view key) {
    // `abc` gets 13 underscores, and a key that already has 16 units gets none, so the keys that
    // `FileStorage` keeps padded can be padded again unchanged. A longer key is not cut, and
    // `Cipher` accepts it only at 24 or 32 bytes.
    return std::string(key).append(KEY_LENGTH - std::min(ToUtf16(key).size(), KEY_LENGTH), '_');
}

std::string AESEncrypt256(std::string_view input, std::string_view key) {
    // Empty text bypasses the cipher both ways: encrypting it would give a block of padding, and
    // decrypting it would throw for want of one.
    return input.empty() ? "" : Cipher::Encrypt(input, PadKey(key), ZERO_IV);
}

std::string AESDecrypt256(std::string_view input, std::string_view key) {
    return input.empty() ? "" : Cipher::Decrypt(input, PadKey(key), ZERO_IV);
}

int HashText(std::string_view text) {
    constexpr uint32_t SEED = 5381;
    constexpr uint32_t STEP = 33;
    constexpr uint32_t MIX = 1566083941;

    // Text behind the first zero byte does not count.
    const std::u16string units = ToUtf16(text.substr(0, text.find('\0')));
    uint32_t even = SEED;
    uint32_t odd = SEED;
    for (size_t index = 0; index < units.size(); ++index) {
        uint32_t& hash = index % 2 == 0 ? even : odd;
        // Units at even and odd places feed separate values, which wrap at 32 bits. For `a` the
        // even one becomes (5381 * 33) ^ 97 = 177604, and the odd one stays 5381.
        hash = (hash * STEP) ^ units[index];
    }
    // This wraps too, and the cast can make it negative. Empty text gives 371857150.
    return static_cast<int>(even + odd * MIX);
}

} // namespace Kelmo::FileStorageUtil
