#pragma once

#include "Engine/UI/Image.h"

namespace Kelmo {

class GradeValue;

/// Shows as many of the images as the grade has marks, each as its star or crown.
void ShowGradeMarks(const std::vector<Ref<Image>>& marks, const GradeValue& grade);

/// The stars or crowns of a grade, between wings for a perfect clear.
class GradeMarkController : public Component {
public:
    void SetGrade(int grade, bool isPerfect) const;

    std::vector<Ref<SceneObject>> wings;
    std::vector<Ref<Image>> marks;
};

} // namespace Kelmo
