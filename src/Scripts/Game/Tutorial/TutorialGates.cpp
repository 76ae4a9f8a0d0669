/*
 * Answers from the player's progress what a beginner is shown, spared or refused, and opens the
 * popups that explain it. Nothing is cached, so an answer can change between two calls. Some gates
 * count stars and others cleared pictures, so they need not open at the same moment.
 */
#include "Runtime/Translate/TranslateManager.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/PrefsService.h"
#include "Scripts/Game/Tutorial/TutorialView.h"
#include "Scripts/UI/Pictures/GradeTutorialPopup.h"
#include "Scripts/UI/Popups/ConfirmPopup.h"

namespace Kelmo {
namespace {

constexpr int QUEST_GRADE = 3;

int Stars() {
    return GameService::Instance().StarCount.AsInt();
}

int ClearedCount() {
    return GameService::Instance().CleardLevelCount.AsInt();
}

bool IsBeginner() {
    return Stars() < TutorialView::tutorialStage;
}

} // namespace

// The first boards get 1, 2, 3 and 4 pieces, for 0 to 3 pictures cleared; after that the default
// holds.
int TutorialView::GetPieceCountOnBoardForTutorial(int defaultCount) {
    return ClearedCount() < tutorialStage ? ClearedCount() + 1 : defaultCount;
}

bool TutorialView::IsHideButtons() {
    return ClearedCount() < GameService::Constant().HideButtonLevel.AsInt();
}

// Concerns cleared pictures of order 3 or lower, and ends as soon as the player has four stars.
bool TutorialView::IsNoRepeatPlayForTutorial(const MapValue& map) {
    return IsBeginner() && map.Order.AsInt() < tutorialStage && map.IsCleared();
}

bool TutorialView::IsOneLevelForTutorial(const MapValue& /*map*/) {
    return IsBeginner();
}

bool TutorialView::IsPossiblePopup(const MapValue& map) {
    return map.Order.AsInt() > directOpenTutorialMapOrder;
}

bool TutorialView::IsFreeHint() {
    return IsBeginner();
}

bool TutorialView::IsOpenAttendance() {
    return Stars() >= AttendanceOpenStar;
}

// Only grade 3 depends on the quest; every other level passes.
bool TutorialView::IsPossibleOpenGrade3(int level) {
    return level != QUEST_GRADE || PrefsService::Instance().Perfect2Quest->AsInt() > 0;
}

void TutorialView::OpenJustOneLevelPopup() {
    ConfirmPopup::Show(TranslateManager::Format("tutorial_justonelevel", tutorialStage));
}

void TutorialView::OpenGrade3QuestPopup(int level) {
    UIFlow::Instance().Enter<GradeTutorialPopup>(OpenMode::Overlap, level);
}

} // namespace Kelmo
