#pragma once

#include "Runtime/DB/Storage/ITableStorage.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {
class TableModel;
} // namespace Kelmo

/// Keeps the system table: its rows are the registry of all saved tables, and its properties are the app properties.
/// These are mirrored in the preferences, from where they come back when the table's file is damaged.
/// Before the start-up load has begun, nothing here can be used and no table can be made.
namespace Kelmo::TableService {

inline constexpr std::string_view TABLENAME = "ZEFSYSTEM";

/// The start-up load. It records the installation, or counts the launch and notices an update.
Task<Result> LoadAsync();
void Load(ResultCallback callback);
bool IsLoaded();
/// Throws unless the start-up load has begun.
void Init();

/// This is the first launch after installation.
bool IsSetup();
/// This is the first launch of another version.
bool IsUpdate();
/// These two may be called before the load. A handler that comes after its event is called at once.
void OnSetup(ResultCallback handler);
/// The handler gets the last version and the current one.
void OnUpdate(Action<const std::string&, const std::string&> handler);

/// The number of launches, this one included.
int SessionCount();
std::string UserId();
/// As "yyMMdd".
std::string InstallDateLocal();
/// -1 when that is not known.
int DaysAfterInstall();

bool HasProperty(std::string_view key);
/// The live property: set it, then call `Save`. Null when it is missing.
std::shared_ptr<IVariable> GetProperty(std::string_view key);
/// A missing property is first made from the default's text, and saved.
std::shared_ptr<IVariable> GetProperty(std::string_view key, IVariableReadOnly& defaultVariable);
// The next four save nothing.
/// A missing property is made from the default.
std::string GetStringProperty(std::string_view key, std::string_view defaultValue);
void SetStringProperty(std::string_view key, std::string_view value);
void SetIntProperty(std::string_view key, int value);
void RemoveProperty(std::string_view key);
/// Writes the system table and the preferences.
void Save();

/// The table's row in the registry; null when it has none and none is to be made.
std::shared_ptr<TableModel> GetTableInfo(std::string_view tableName, bool createIfNotExsit);

/// The stored text of every file table, as Base64. Throws when a file cannot be read.
std::string Backup();
/// Puts a backup's files in place, all or none: code 1 for a damaged backup, code 2 when a file cannot be written.
/// They are read at the next launch; until then, saving their tables fails.
[[nodiscard]] Result Restore(std::string_view backupData);

} // namespace Kelmo::TableService
