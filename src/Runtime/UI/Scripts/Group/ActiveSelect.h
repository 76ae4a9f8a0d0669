#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {

/// Shows the object at that index and hides the others; an index outside the list hides them all.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index);

/// Shows one object of a list.
class ActiveSelect : public Component {
public:
    /// After the last comes the first.
    void IncreaseIndex();

    std::vector<Ref<SceneObject>> enableObjects;
    IntVariable SelectedIndex;

protected:
    void Awake() override;
};

} // namespace Kelmo
