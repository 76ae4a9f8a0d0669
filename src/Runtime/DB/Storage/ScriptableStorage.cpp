/*
 * Fills a table from a data asset by looking the asset up, checking that it suits the table's row
 * type, and adding its records one by one.
 */
#include "Runtime/DB/Storage/ScriptableStorage.h"

#include "Engine/Scene/Resources.h"

namespace Kelmo {

void ScriptableStorage::Load(ITableContainer& table, ResultCallback callback, const std::any& parameter) {
    // The pointer form gives null for an empty parameter as well as for a wrong type.
    const auto* given = std::any_cast<ScriptableStorageParameter>(&parameter);
    if (!given) {
        callback({ResultCode::FailedConvertJson});
        return;
    }
    const auto asset = Resources::LoadAsset(given->Path).As<IScriptableDataBase>();
    if (!asset || !asset->Suits(table)) {
        callback({ResultCode::ErrorFile, given->Path});
        return;
    }
    for (const auto& record : asset->Records()) {
        const auto authored = std::dynamic_pointer_cast<ScriptableRecordContainer>(record);
        if (!authored) {
            throw std::logic_error("Need to use ScriptableRecordContainer");
        }
        // Has to come before `AddRow`, so that the row enters the table with its authored values
        // already in its variables.
        authored->ApplyInspectorValue();
        table.AddRow(authored);
    }
    callback({.Path = given->Path});
}

} // namespace Kelmo
