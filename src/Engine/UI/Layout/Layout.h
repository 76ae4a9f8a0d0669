#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/Axis.h"

namespace Kelmo {

namespace Layout {

/// Runs every shown controller whose surroundings have changed, until all are at rest. The frame loop calls it before
/// it hit-tests and before it draws.
void Settle();
/// Lays a subtree out at once, whether it is shown or hidden.
void Force(const SceneObject& root);

/// Resizes an object along one axis only.
void SetSizeAlong(SceneObject& object, Axis axis, float size);
/// The bounds of an object and of every active object below it, in the space of `space`: itself or an ancestor.
Rect RelativeBounds(const SceneObject& space, const SceneObject& object);

} // namespace Layout

/// The base of the components that place or size rectangles. It runs when something it depends on has changed;
/// whoever changes its public settings after that calls `Layout::Force`.
class LayoutController : public Component {
public:
    LayoutController() = default;
    /// A copy has yet to be laid out.
    LayoutController& operator=(const LayoutController& other);

protected:
    virtual void Apply() = 0;

    void OnEnable() override { OnLayoutChanged(); }
    void OnLayoutChanged() override;

private:
    friend void Layout::Settle();
    friend void Layout::Force(const SceneObject& root);

    /// False when there was nothing to do.
    bool ApplyIfDirty();

    bool isDirty = true;
    bool isQueued = false;
};

} // namespace Kelmo
