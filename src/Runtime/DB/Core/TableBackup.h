#pragma once

#include "Runtime/DB/Result.h"

#include <vector>

/// A backup is the Base64 of a JSON object that holds each table's file, just as it is stored, under the table's name.
/// Making one and restoring it need no key.
namespace Kelmo::TableBackup {

/// Leaves out the tables whose file is missing or empty, but for the system table.
std::string Pack(const std::vector<std::string>& tableNames);

/// Replaces all of the backup's files or none, and protects them for the rest of the run.
Result Unpack(std::string_view backup);

} // namespace Kelmo::TableBackup
