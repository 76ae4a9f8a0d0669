/*
 * Fills one grade button from a picture's data: marks, name, gems or tick, tint and a scaled
 * preview. Setup also stores the click action, so it has to run before OnClicked. SetLocked is
 * applied separately; it fades the marks and the name and shows the lock, but leaves the action in
 * place.
 */
#include "Scripts/UI/Pictures/GradeButtonController.h"

#include "Engine/Core/Required.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/UI/Pictures/GradeMarkController.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

constexpr float LOCKED_ALPHA = 0.2f;
constexpr Color CLEARED_TINT{1, 0.7f, 0.6f, 1};

std::string_view NameIdOf(const GradeValue& grade) {
    // A mark above STAR_MARK counts as 0 stars and so ends at the hard name, as three stars do.
    const int stars = grade.LevelMark.AsInt() > GradeValue::STAR_MARK ? 0 : grade.MarkCount.AsInt();
    return stars == 1 ? "level_easy" : stars == 2 ? "level_medium" : "level_hard";
}

} // namespace

void GradeButtonController::Setup(MapValue& value, int gradeIndex, Action<int> action) {
    const GradeValue& grade = Required(value.GetGradeValue(gradeIndex));
    Object().SetActive(true);
    Object().SetWidth(value.GradeList.Count() == 1 ? soleWidth : usualWidth);
    choose = [action = std::move(action), gradeIndex] { action(gradeIndex); };

    ShowGradeMarks(marks, grade);
    levelText->SetText(TranslateManager::GetText(NameIdOf(grade)));
    const bool isCleared = value.Entity().IsClearedGradeIndex(gradeIndex);
    // A cleared grade has nothing left to win, and a count of 0 shows as the tick.
    SetCheckBox(isCleared ? 0 : grade.Reward.AsInt());
    background->color = isCleared ? CLEARED_TINT : Colors::WHITE;
    ShowArtwork(value, grade.Grade.AsInt());
}

void GradeButtonController::SetLocked(bool isLocked) const {
    SetLabelAlpha(isLocked ? LOCKED_ALPHA : 1);
    lockIcon->SetActive(isLocked);
}

void GradeButtonController::SetLabelAlpha(float alpha) const {
    for (const Ref<Image>& mark : marks) {
        mark->color = Colors::WHITE.WithAlpha(alpha);
    }
    levelText->SetAlpha(alpha);
}

void GradeButtonController::SetCheckBox(int count) const {
    const ResourceManager& resources = ResourceManager::Instance();
    checkBox->sprite = count == 0 ? resources.CheckBoxOn : resources.CheckBoxOff;
    checkCount->Object().SetActive(count != 0);
    checkCount->SetText(std::to_string(count));
}

void GradeButtonController::ShowArtwork(MapValue& value, int grade) const {
    artwork->SetImage(value, grade);
    artwork->SetGray(false);

    // A picture that is alone on the popup has room to its sides.
    const bool fitsHeight =
        value.ListViewSize.Y() != 1 || (value.GradeList.Count() == 1 && value.ListViewSize.X() == 1);
    const Vec2 fit = artworkLayer->Size() / artwork->SizeIncludeFrame();
    // One factor for both axes keeps the proportions. A layer of 200 by 100 and a framed artwork
    // of 400 by 100 give 0.5 by width and 1 by height.
    artwork->Object().SetLocalScale(Vec2{fitsHeight ? fit.y : fit.x});
}

} // namespace Kelmo
