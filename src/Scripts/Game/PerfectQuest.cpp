/*
 * Keeps the quest as a flag in the preferences, written only by a clear that passes the whole
 * check; TutorialView::IsPossibleOpenGrade3 reads that flag.
 */
#include "Scripts/Game/PerfectQuest.h"

#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/PrefsService.h"

namespace Kelmo::PerfectQuest {

bool TryComplete(bool isPerfect, int grade) {
    constexpr int QUEST_GRADE = 2;
    PrefsService& prefs = PrefsService::Instance();
    if (GameService::Constant().IsOneDifficulty.AsBool() || !isPerfect || grade != QUEST_GRADE ||
        prefs.Perfect2Quest->AsInt() > 0) {
        return false;
    }
    prefs.Perfect2Quest->SetAsInt(1);
    prefs.Save();
    return true;
}

} // namespace Kelmo::PerfectQuest
