#include "Scripts/Data/Player/PlayerFiles.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/Settings.h"
#include "Runtime/DB/Storage/FileStorage.h"

namespace Kelmo::PlayerFiles {
namespace {

/// The tables whose last save failed. A clear or a draw is spread over several tables, and with one of them missing the
/// player would have paid, or given up a game, for nothing.
class UnsavedTables : public Referable {
public:
    void Watch(TableBase& table) {
        table.OnSave.Add({this, [this, &table](const Result& result) { OnSave(table, result.IsSuccess()); }});
    }

private:
    void OnSave(TableBase& table, bool isSaved) {
        std::erase_if(tables, [&](const Ref<TableBase>& each) { return each.Get() == &table; });
        if (!isSaved) {
            tables.emplace_back(table);
            return;
        }
        for (const Ref<TableBase>& unsaved : std::exchange(tables, {})) {
            unsaved->Save();
        }
    }

    std::vector<Ref<TableBase>> tables;
};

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
    Global<UnsavedTables>().Watch(table);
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
