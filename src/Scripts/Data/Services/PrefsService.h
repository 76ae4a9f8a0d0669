#pragma once

#include "Runtime/DB/Container/TableContainer.h"
#include "Runtime/DB/Core/TableLoader.h"
#include "Runtime/DB/Variable/Scalars.h"
#include "Runtime/Singleton/SingletonBase.h"

namespace Kelmo {

/// One setting.
class PrefsValue : public RecordContainer {
public:
    explicit PrefsValue(std::string_view key = {}, std::string_view value = {}) : Id(key), Value(value) {
        AddManagedColumns({{"ID", Id}, {"VL", Value}});
    }

    StringVariable Id;
    StringVariable Value;
};

/// The player's settings and one-time flags, each a text. They are empty until the table has loaded, and whoever
/// changes one calls `Save`.
class PrefsService : public SingletonBase<PrefsService> {
public:
    void Initialize() override {}

    TableLoadData GetLoadData();
    /// A missing setting is made from the default, without being saved.
    IVariable& Get(std::string_view key, std::string_view defaultValue);
    void Save() { prefsTable.Save(); }

    // "0" at first.
    Ref<IVariable> Perfect2Quest;
    Ref<IVariable> QuestionTutorial;
    Ref<IVariable> HintTutorial;
    Ref<IVariable> DragTutorial;
    Ref<IVariable> BackTutorial;
    Ref<IVariable> ScrollTutorial;
    Ref<IVariable> ReadGradeTutorial;
    Ref<IVariable> OpenAllStage;

    // "true" or "false".
    Ref<IVariable> IsSoundOff;
    Ref<IVariable> IsBgmOff;
    Ref<IVariable> IsHapticOff;
    Ref<IVariable> IsEnabledAds;
    Ref<IVariable> IsEnabledAnanlytics;
    /// Colours are marked with numbers in place of letters.
    Ref<IVariable> IsNumberTypeOnBack;
    /// Pieces show those marks too.
    Ref<IVariable> IsVisibleCharacterOnBlock;

private:
    void FetchSettings();

    TableContainer<PrefsValue> prefsTable{"Prefs"};
};

} // namespace Kelmo
