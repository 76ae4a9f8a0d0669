/*
 * Turns a grade number into visible marks: SetGrade looks the grade up, passes it to
 * ShowGradeMarks and then sets the wings.
 */
#include "Scripts/UI/Pictures/GradeMarkController.h"

#include "Engine/Core/Required.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo {

void GradeMarkController::SetGrade(int grade, bool isPerfect) const {
    ShowGradeMarks(marks, Required(GameService::Instance().FindGrade(grade)));
    for (const Ref<SceneObject>& wing : wings) {
        wing->SetActive(isPerfect);
    }
}

void ShowGradeMarks(const std::vector<Ref<Image>>& marks, const GradeValue& grade) {
    for (int index = 0; const Ref<Image>& mark : marks) {
        mark->sprite = grade.GetMarkSprite();
        // With two marks, images 0 and 1 show and later ones are hidden.
        mark->Object().SetActive(index++ < grade.MarkCount.AsInt());
    }
}

} // namespace Kelmo
