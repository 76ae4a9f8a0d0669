/*
 * Fills in the text for the grade about to open, then plays the two tween groups by turns for as
 * long as the popup is open. The completion of one group starts the other, so the demonstration
 * has no end of its own and closing has to cancel it.
 */
#include "Scripts/UI/Pictures/GradeTutorialPopup.h"

#include "Runtime/Translate/TranslateManager.h"
#include "Scripts/Data/Services/PrefsService.h"

namespace Kelmo {

void GradeTutorialPopup::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& parameter) {
    const int grade = std::any_cast<int>(parameter);
    // For grade 3 the text receives 2 and 3: the grade to clear perfectly, then the one it opens.
    discriptionText->SetText(TranslateManager::Format("quest_discription", grade - 1, grade));
    for (const std::string_view name : {NORMAL, PERFECT}) {
        tweenPool->ApplyInitialInformation(tweenPool->GetTween(name).Id);
    }
    Demonstrate(NORMAL, PERFECT);

    PrefsService& prefs = PrefsService::Instance();
    // Only the first opening writes the mark, so later ones cost no save.
    if (prefs.ReadGradeTutorial->AsInt() == 0) {
        prefs.ReadGradeTutorial->SetAsInt(1);
        prefs.Save();
    }
}

OnCloseUIResult GradeTutorialPopup::OnClosedUI(IUIFlowObject* /*next*/, Action<> /*finishCallback*/,
                                               const std::any& /*parameter*/) {
    // Either group may be the one playing at this moment, so both are cancelled.
    for (const std::string_view name : {NORMAL, PERFECT}) {
        Tween& group = tweenPool->GetTween(name);
        group.Cancel(group.Id);
    }
    return OnCloseUIResult::DoNotWait;
}

void GradeTutorialPopup::Demonstrate(std::string_view now, std::string_view then) {
    tweenPool->GetTween(now).Play().SubscribeComplete({this, [=, this] { Demonstrate(then, now); }}, true);
}

} // namespace Kelmo
