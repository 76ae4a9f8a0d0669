#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/Axis.h"

namespace Kelmo {

/// In a layout group, takes the length that its siblings leave. It measures in world units and counts hidden siblings,
/// but not the group's spacing and padding.
class LayoutElementAutoFill : public Component {
public:
    /// The parent and the object itself, unless they are set.
    Ref<SceneObject> parentRectTrasnform;
    Ref<SceneObject> rectTransform;

protected:
    void Update() override;

private:
    /// Only warns while the parent has no layout group.
    void SetUp();
    void autoFill(Axis along) const;

    std::optional<Axis> axis;
};

} // namespace Kelmo
