#include "Scripts/Data/Player/PlayerFiles.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Settings.h"
#include "Runtime/DB/Storage/FileStorage.h"

namespace Kelmo::PlayerFiles {
namespace {

bool CheckLoad(const Result& result) {
    if (!result.IsSuccess()) {
        Log::Warning("[GameService] Cannot load {}: {}", result.Path, result.Message);
    }
    return result.IsSuccess();
}

} // namespace

void Attach(TableBase& table) {
    FileStorage& storage = FileStorage::GetInstance();
    storage.SetEncryptKey(table.Name(), Settings::Current().String("storage.game_key"));
    table.SetStorage(storage);
}

TableLoadData LoadData(TableBase& table, TableLoadData::PassTest passTest) {
    Attach(table);
    const auto judge = [passTest = std::move(passTest)](const Result& result) {
        const bool isLoaded = CheckLoad(result);
        return passTest ? passTest(result) : isLoaded;
    };
    return {.Table = table, .PassCallback = judge};
}

// The file storage answers within the call, so the two callbacks below do not outlive what they write to.

bool TrySave(TableBase& table) {
    bool isSaved = false;
    table.Save([&](const Result& result) { isSaved = result.IsSuccess(); });
    return isSaved;
}

bool TryLoad(TableBase& table) {
    bool isLoaded = false;
    table.Load([&](const Result& result) { isLoaded = CheckLoad(result); });
    return isLoaded;
}

} // namespace Kelmo::PlayerFiles
