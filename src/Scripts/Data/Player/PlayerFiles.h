#pragma once

#include "Runtime/DB/Core/TableLoader.h"

/// The player's tables are files in the data folder, all encrypted with one key.
namespace Kelmo::PlayerFiles {

/// Gives the table the file storage and the key, so that it can be loaded and saved.
void Attach(TableBase& table);
/// Attaches a table that lasts for the run, and gives its entry for a loader. A load that fails is logged with the
/// name of the file; a save that fails is made up for as soon as another such table could be saved.
TableLoadData LoadData(TableBase& table, TableLoadData::PassTest passTest = {});

// For an attached table; they tell whether it worked.
[[nodiscard]] bool TrySave(TableBase& table);
[[nodiscard]] bool TryLoad(TableBase& table);

} // namespace Kelmo::PlayerFiles
