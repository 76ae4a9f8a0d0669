#pragma once

#include "Engine/UI/Image.h"

namespace Kelmo {

/// The stars or the crown of a grade, between wings for a perfect clear.
class GradeMarkController : public Component {
public:
    void SetGrade(int grade, bool isPerfect) const;

    std::vector<Ref<SceneObject>> wings;
    std::vector<Ref<Image>> marks;
};

} // namespace Kelmo
