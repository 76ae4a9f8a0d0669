#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Runtime/DB/ModelBinder.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {

/// Shows a grade, the lives that are left at it, and whether nothing has been lost.
class GradeController : public Component {
public:
    enum class MarkType { Grade, Life, Perfact };
    /// Shows or hides a mark in its own way: type, mark, whether it is on, and whether this is the initial layout.
    using Effector = Action<MarkType, SceneObject&, bool, bool>;

    /// `lives` holds the lives of each grade, from the lowest. A negative grade means the top one.
    void Setup(std::vector<int> lives, Effector markEffector = {}, int initialGrade = -1);

    /// From 1.
    IVariableReadOnly& Grade() const { return grade; }
    IVariableReadOnly& GradeLife() const { return gradeLife; }
    /// At the top grade with all its lives.
    bool IsPerfact() const;

    /// With the last life goes a grade, unless it is the lowest, and the lives are filled up again.
    void DecreaseGradeLife();
    /// Fills up the lives, also at the top grade.
    void IncreaseGrade() { ShiftGrade(1); }

    std::vector<Ref<SceneObject>> perfactObjects;
    std::vector<Ref<SceneObject>> gradeObjects;
    std::vector<Ref<SceneObject>> gradeLifeObjects;

private:
    int GradeCount() const { return static_cast<int>(gradeLifeMax.size()); }
    int FullLife() const { return gradeLifeMax.at(static_cast<size_t>(grade.AsInt() - 1)); }
    void ShiftGrade(int step);

    void OnChangedGrade();
    void LayOutLife(bool isInitial) const;
    /// The first `count` of the marks are on.
    void ShowMarks(MarkType type, const std::vector<Ref<SceneObject>>& marks, int count, bool isInitial) const;

    Effector effector;
    EncryptedIntVariable grade{1};
    EncryptedIntVariable gradeLife;
    std::vector<int> gradeLifeMax;
    ModelBinder binder;
};

} // namespace Kelmo
