#include "Runtime/DB/Core/TableService.h"

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NumberText.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Settings.h"
#include "Engine/Scene/AppInfo.h"
#include "Engine/Scene/Preferences.h"
#include "Runtime/DB/Container/TableContainer.h"
#include "Runtime/DB/Core/TableBackup.h"
#include "Runtime/DB/Core/TableLoader.h"
#include "Runtime/DB/Core/TableModel.h"
#include "Runtime/DB/Storage/FileStorage.h"
#include "Runtime/ServerTime/ServerTimeManager.h"

namespace Kelmo::TableService {
namespace {

constexpr int LOAD_RETRIES = 3;

constexpr std::string_view VERSION = "version";
constexpr std::string_view INSTALL_VERSION = "installVersion";
constexpr std::string_view INSTALL_DATE_HOUR = "installDateHour";
constexpr std::string_view INSTALL_DATE_LOCAL = "installDateLocal";
constexpr std::string_view INIT_COUNT = "initCount";
constexpr std::string_view IS_SETUP = "isSetup";
constexpr std::string_view USER_ID = "userId";

constexpr std::string_view DAY_PATTERN = "yyMMdd";
constexpr std::string_view HOUR_PATTERN = "yyMMddHH";

struct Launch {
    bool isInit = false;
    bool isSetup = false;
    bool isUpdate = false;
    std::string lastVersion;
    std::string currentVersion;
    Callbacks<const Result&> onSetup;
    Callbacks<const std::string&, const std::string&> onUpdate;
};

/// Making these throws until the load has begun, which guards everything that uses them.
struct Tables {
    TableContainer<TableModel> tableInfo{std::string(TABLENAME)};
    TableContainer<QueryModel> queryTable{"qa"};
};

TableContainer<TableModel>& SystemTable() {
    return Global<Tables>().tableInfo;
}

std::shared_ptr<IVariable> FindProperty(std::string_view key) {
    return std::dynamic_pointer_cast<IVariable>(SystemTable().Property().TryGetValue(key));
}

std::string ReadText(std::string_view key) {
    const auto property = FindProperty(key);
    return property ? property->AsString() : Preferences::GetString(key);
}

int ReadInt(std::string_view key) {
    const auto property = FindProperty(key);
    return (property ? TryParseInt(property->AsString()) : std::nullopt).value_or(Preferences::GetInt(key));
}

/// A random GUID, version 4.
std::string MakeUserId() {
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : id) {
        if (digit == 'x' || digit == 'y') {
            const std::string_view choices = digit == 'x' ? "0123456789abcdef" : "89ab";
            digit = choices[Random::Bits() % choices.size()];
        }
    }
    return id;
}

void RollbackProperties() {
    if (!Preferences::HasKey(INIT_COUNT)) {
        return;
    }
    SetIntProperty(INIT_COUNT, Preferences::GetInt(INIT_COUNT));
    for (const auto key : {USER_ID, VERSION, INSTALL_VERSION, INSTALL_DATE_HOUR, IS_SETUP, INSTALL_DATE_LOCAL}) {
        SetStringProperty(key, Preferences::GetString(key));
    }
    Log::Info("RollbackProperties");
}

bool RecordInstallation(Launch& launch) {
    try {
        const DateTime now = DateTime::Now();
        SetStringProperty(VERSION, launch.currentVersion);
        SetStringProperty(INSTALL_VERSION, launch.currentVersion);
        SetStringProperty(INSTALL_DATE_HOUR, now.ToString(HOUR_PATTERN));
        SetStringProperty(INSTALL_DATE_LOCAL, now.ToString(DAY_PATTERN));
        SetIntProperty(INIT_COUNT, 1);
        SetStringProperty(IS_SETUP, "true");
    } catch (const std::exception&) {
        launch.onSetup({ResultCode::SetupFailed});
        return false;
    }
    SystemTable().Save([&launch](const Result& result) {
        launch.isSetup = result.IsSuccess();
        launch.onSetup(result);
    });
    return true;
}

void CountLaunch(Launch& launch) {
    const bool isNewVersion = launch.currentVersion != launch.lastVersion;
    if (isNewVersion) {
        SetStringProperty(VERSION, launch.currentVersion);
    }
    SetIntProperty(INIT_COUNT, static_cast<int>(int64_t{ReadInt(INIT_COUNT)} + 1));
    SystemTable().Save([&launch, isNewVersion](const Result& result) {
        if (isNewVersion && result.IsSuccess()) {
            launch.onUpdate(launch.lastVersion, launch.currentVersion);
            launch.isUpdate = true;
        }
    });
}

bool SetupSysTable(const Result& result) {
    if (HasProperty(IS_SETUP) != Preferences::HasKey(IS_SETUP)) {
        Log::Warning("[TableService] Sync warning tableinfo.containskey(is_setup)");
    }
    if (!result.IsSuccess()) {
        RollbackProperties();
        return true;
    }
    auto& launch = Global<Launch>();
    if (HasProperty(VERSION)) {
        launch.lastVersion = ReadText(VERSION);
    }
    if (!HasProperty(USER_ID)) {
        SetStringProperty(USER_ID, MakeUserId());
    }
    if (!HasProperty(IS_SETUP)) {
        return RecordInstallation(launch);
    }
    CountLaunch(launch);
    return true;
}

TableLoader BeginLoad() {
    auto& launch = Global<Launch>();
    launch.isInit = true;
    launch.currentVersion = AppInfo::Current().version.empty() ? "0" : AppInfo::Current().version;

    const FileStorageParameter parameter{Settings::Current().String("storage.system_key")};
    FileStorage& storage = FileStorage::GetInstance();
    TableLoader loader;
    loader.AddTable(SystemTable(), storage, parameter, SetupSysTable);
    loader.AddTable(Global<Tables>().queryTable, storage, parameter, [](const Result&) { return true; });
    return loader;
}

int DaysSince(std::string_view key, std::string_view pattern) {
    std::optional<DateTime> date = DateTime::TryParse(ReadText(key), pattern);
    if (!date) {
        ServerTimeManager::InitArabicCalendarCrashFix();
        ServerTimeManager::InitThaiCalendarCrashFix();
        date = DateTime::TryParse(ReadText(key), pattern);
    }
    return date ? static_cast<int>((DateTime::Now() - *date) / std::chrono::days(1)) : -1;
}

} // namespace

Task<Result> LoadAsync() {
    return BeginLoad().LoadAsync(LOAD_RETRIES);
}

void Load(ResultCallback callback) {
    BeginLoad().Load(std::move(callback), LOAD_RETRIES);
}

bool IsLoaded() {
    return Global<Launch>().isInit;
}

void Init() {
    if (!IsLoaded()) {
        throw std::logic_error("TableService Not Load");
    }
}

bool IsSetup() {
    return Global<Launch>().isSetup;
}

bool IsUpdate() {
    return Global<Launch>().isUpdate;
}

void OnSetup(ResultCallback handler) {
    if (IsSetup()) {
        handler({});
    } else {
        Global<Launch>().onSetup.Add(std::move(handler));
    }
}

void OnUpdate(Action<const std::string&, const std::string&> handler) {
    auto& launch = Global<Launch>();
    if (launch.isUpdate && !launch.isSetup) {
        handler(launch.lastVersion, launch.currentVersion);
    } else {
        launch.onUpdate.Add(std::move(handler));
    }
}

int SessionCount() {
    return HasProperty(INIT_COUNT) ? ReadInt(INIT_COUNT) : 0;
}

std::string UserId() {
    return HasProperty(USER_ID) ? ReadText(USER_ID) : "0";
}

std::string InstallDateLocal() {
    return GetStringProperty(INSTALL_DATE_LOCAL, DateTime::Now().ToString(DAY_PATTERN));
}

int DaysAfterInstall() {
    if (HasProperty(INSTALL_DATE_LOCAL)) {
        return DaysSince(INSTALL_DATE_LOCAL, DAY_PATTERN);
    }
    return HasProperty(INSTALL_DATE_HOUR) ? DaysSince(INSTALL_DATE_HOUR, HOUR_PATTERN) : -1;
}

bool HasProperty(std::string_view key) {
    return SystemTable().Property().ContainsKey(key);
}

std::shared_ptr<IVariable> GetProperty(std::string_view key) {
    const auto property = FindProperty(key);
    return property || !HasProperty(key) ? property : std::make_shared<StringVariable>(Preferences::GetString(key));
}

std::shared_ptr<IVariable> GetProperty(std::string_view key, IVariableReadOnly& defaultVariable) {
    if (!HasProperty(key)) {
        SetStringProperty(key, defaultVariable.AsString());
        Save();
    }
    return GetProperty(key);
}

std::string GetStringProperty(std::string_view key, std::string_view defaultValue) {
    if (!HasProperty(key)) {
        SetStringProperty(key, defaultValue);
    }
    return ReadText(key);
}

void SetStringProperty(std::string_view key, std::string_view value) {
    SystemTable().Property().SetItem(key, std::make_shared<StringVariable>(value));
    Preferences::SetString(std::string(key), std::string(value));
}

void SetIntProperty(std::string_view key, int value) {
    SystemTable().Property().SetItem(key, std::make_shared<IntVariable>(value));
    Preferences::SetInt(std::string(key), value);
}

void RemoveProperty(std::string_view key) {
    SystemTable().Property().Remove(key);
}

void Save() {
    SystemTable().Save();
    Preferences::Save();
}

std::shared_ptr<TableModel> GetTableInfo(std::string_view tableName, bool createIfNotExsit) {
    auto info = SystemTable().Find([&](const TableModel& row) { return row.Name.AsString() == tableName; });
    if (!info && createIfNotExsit) {
        info = SystemTable().Emplace();
        info->Name.SetAsString(tableName);
        info->IsFirstSetup = true;
    }
    return info;
}

std::string Backup() {
    std::vector<std::string> tableNames{std::string(TABLENAME)};
    for (const auto& row : SystemTable()) {
        if (row->StorageType.AsString() == FileStorage::TYPE) {
            tableNames.push_back(row->Name.AsString());
        }
    }
    return TableBackup::Pack(tableNames);
}

Result Restore(std::string_view backupData) {
    return TableBackup::Unpack(backupData);
}

} // namespace Kelmo::TableService
