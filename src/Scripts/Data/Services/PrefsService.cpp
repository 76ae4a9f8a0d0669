/*
 * Keeps the settings as text rows found by key, and gives the game direct references to them. When
 * the table has loaded, `FetchSettings` asks `Get` for each known key, and `Get` adds a row where
 * none is stored. The references therefore point at the table's own rows, and a change made
 * through one is what `Save` writes.
 */
#include "Scripts/Data/Services/PrefsService.h"

#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Player/PlayerFiles.h"

namespace Kelmo {

TableLoadData PrefsService::GetLoadData() {
    return PlayerFiles::LoadData(prefsTable, [](const Result& result) {
        if (result.IsSuccess()) {
            Instance().FetchSettings();
        }
        return result.IsSuccess();
    });
}

IVariable& PrefsService::Get(std::string_view key, std::string_view defaultValue) {
    const auto stored = prefsTable.Find([&](const PrefsValue& setting) { return setting.Id.AsString() == key; });
    // The default counts only when the key has no row yet; a stored value wins even if the default
    // has changed since.
    return (stored ? stored : prefsTable.Emplace(key, defaultValue))->Value;
}

void PrefsService::FetchSettings() {
    const Constant& constant = GameService::Constant();
    Perfect2Quest = Get("Perfect2Quest", "0");
    QuestionTutorial = Get("QuestionTutorial", "0");
    HintTutorial = Get("HintTutorial", "0");
    DragTutorial = Get("DragTutorial", "0");
    BackTutorial = Get("BackTutorial", "0");
    ScrollTutorial = Get("ScrollTutorial", "0");
    ReadGradeTutorial = Get("ReadGradeTutorial", "0");
    IsSoundOff = Get("IsSoundOff", "false");
    IsBgmOff = Get("IsBgmOff", "false");
    IsHapticOff = Get("IsHapticOff", "false");
    OpenAllStage = Get("OpenAllStage", "0");
    IsEnabledAds = Get("IsEnabledAds", "false");
    IsEnabledAnanlytics = Get("IsEnabledAnanlytics", "false");
    // These two defaults come from the tuning constants as they stand at this moment.
    IsNumberTypeOnBack = Get("IsNumberTypeOnBack", constant.IsNumberBackPixel.AsString());
    IsVisibleCharacterOnBlock = Get("IsVisibleCharacterOnBlock", constant.IsVisibleCharacterOnBlock.AsString());
}

} // namespace Kelmo
