/*
 * Keeps a grade and the lives left at it, and shows both as marks that are on or off. A change of
 * grade refills the lives, and a change of lives lays out the life and perfect marks again. Setup
 * must come first, since it stores the lives of each grade and makes the bindings that drive this
 * chain.
 */
#include "Runtime/UI/Scripts/Group/GradeController.h"

namespace Kelmo {

void GradeController::Setup(std::vector<int> lives, Effector markEffector, int initialGrade) {
    effector = std::move(markEffector);
    gradeLifeMax = std::move(lives);
    // Set without notice, as the first layout is done below with the initial flag.
    grade.SetAsIntWithoutNotify(initialGrade < 0 ? GradeCount() : initialGrade);
    // A repeated Setup keeps the bindings it finds, so a change is not handled twice.
    if (binder.IsEmpty()) {
        binder.BindModelToController(grade, {this, &GradeController::OnChangedGrade}, false);
        binder.BindModelToController(gradeLife, {this, [this] { LayOutLife(false); }}, false);
    }
    ShowMarks(MarkType::Grade, gradeObjects, grade.AsInt(), true);
    gradeLife.SetAsIntWithoutNotify(FullLife());
    LayOutLife(true);
}

bool GradeController::IsPerfact() const {
    return grade.AsInt() == GradeCount() && gradeLife.AsInt() == FullLife();
}

void GradeController::DecreaseGradeLife() {
    gradeLife.AddInt(-1);
    if (gradeLife.AsInt() <= 0 && !IsPerfact()) {
        ShiftGrade(-1);
    }
}

void GradeController::ShiftGrade(int step) {
    // With 3 grades, 3 + 1 stays at 3 and 1 - 1 at 1.
    grade.SetAsInt(std::max(std::min(grade.AsInt() + step, GradeCount()), 1));
}

void GradeController::OnChangedGrade() {
    ShowMarks(MarkType::Grade, gradeObjects, grade.AsInt(), false);
    gradeLife.SetAsInt(FullLife());
}

void GradeController::LayOutLife(bool isInitial) const {
    ShowMarks(MarkType::Life, gradeLifeObjects, gradeLife.AsInt(), isInitial);
    ShowMarks(MarkType::Perfact, perfactObjects, IsPerfact() ? static_cast<int>(perfactObjects.size()) : 0, isInitial);
}

void GradeController::ShowMarks(MarkType type, const std::vector<Ref<SceneObject>>& marks, int count,
                                bool isInitial) const {
    for (int index = 0; const Ref<SceneObject>& mark : marks) {
        const bool isOn = index++ < count;
        // Later passes skip a mark whose active state already fits; the initial pass handles every
        // mark.
        if (mark->IsActive() == isOn && !isInitial) {
            continue;
        }
        if (effector) {
            effector(type, *mark, isOn, isInitial);
        } else {
            mark->SetActive(isOn);
        }
    }
}

} // namespace Kelmo
