#include "Runtime/DB/Core/TableBackup.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/NumberText.h"
#include "Engine/Host/Host.h"
#include "Runtime/DB/Container/RecordContainer.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/DB/Json/JsonScanner.h"
#include "Runtime/DB/Storage/Cipher.h"
#include "Runtime/DB/Storage/FileStorageUtil.h"

#include <span>

namespace Kelmo::TableBackup {
namespace {

/// Far more than any game has, and few enough to be written without a long stall.
constexpr size_t MAX_TABLES = 4096;

/// A file on its way into place, with a copy of the one that it replaces.
struct StagedFile {
    explicit StagedFile(std::string_view tableName)
        : target(FileStorageUtil::GetTablePath(tableName)),
          incoming(FileStorageUtil::GetPath("incoming_" + target.filename().string())),
          outgoing(FileStorageUtil::GetPath("outgoing_" + target.filename().string())) {}

    Path target;
    Path incoming;
    Path outgoing;
    bool replacesOne = false;
};

/// The table reader passes over what it does not expect; a backup has to be whole, so it is read token by token.
std::map<std::string, std::string> ReadTexts(std::string_view json) {
    std::map<std::string, std::string> texts;
    JsonScanner scanner(json);
    scanner.Expect('{');
    do {
        std::string name(scanner.ReadQuoted());
        if (!FileStorageUtil::IsPlainName(name)) {
            throw FormatError("The backup holds something that is not a table's name");
        }
        scanner.Expect(':');
        texts[std::move(name)] = scanner.ReadQuoted();
    } while (texts.size() < MAX_TABLES && scanner.Take(','));
    scanner.Expect('}');
    if (scanner.HasMore()) {
        throw FormatError("The backup goes on after its end");
    }
    return texts;
}

void Stage(IFileSystem& files, StagedFile& file, std::string_view text) {
    files.Replace(file.incoming, text);
    file.replacesOne = files.Exists(file.target);
    if (file.replacesOne) {
        files.Replace(file.outgoing, files.Read(file.target));
    }
}

void PutInPlace(IFileSystem& files, std::span<const StagedFile> staged) {
    size_t placed = 0;
    try {
        for (; placed < staged.size(); ++placed) {
            files.Rename(staged[placed].incoming, staged[placed].target);
        }
    } catch (const FileError&) {
        for (const StagedFile& file : staged.first(placed)) {
            RunLogged([&] { file.replacesOne ? files.Rename(file.outgoing, file.target) : files.Remove(file.target); });
        }
        throw;
    }
}

} // namespace

std::string Pack(const std::vector<std::string>& tableNames) {
    RecordContainer backup;
    for (const std::string& name : tableNames) {
        if (!FileStorageUtil::IsPlainName(name)) {
            continue;
        }
        const std::string text = FileStorageUtil::ReadFile(FileStorageUtil::GetTablePath(name)).value_or("");
        if (!text.empty() || name == TableService::TABLENAME) {
            backup.AddManagedColumn(name, std::make_shared<StringVariable>(text));
        }
    }
    return Cipher::ToBase64(backup.ToString());
}

Result Unpack(std::string_view backup) {
    IFileSystem& files = *Host::Current().files;
    std::vector<StagedFile> staged;
    Result result;
    try {
        for (const auto& [name, text] : ReadTexts(Cipher::FromBase64(backup))) {
            Log::Info("restore {}", name);
            Stage(files, staged.emplace_back(name), text);
        }
        PutInPlace(files, staged);
    } catch (const FileError& error) {
        result = {.Code = ResultCode::ErrorFile, .Message = error.what()};
    } catch (const std::runtime_error& error) {
        result = {.Code = ResultCode::FailedConvertJson, .Message = error.what()};
    }

    for (const StagedFile& file : staged) {
        if (result.IsSuccess()) {
            FileStorageUtil::WriteProtect(file.target);
        }
        RunLogged([&] {
            files.Remove(file.incoming);
            files.Remove(file.outgoing);
        });
    }
    return result;
}

} // namespace Kelmo::TableBackup
