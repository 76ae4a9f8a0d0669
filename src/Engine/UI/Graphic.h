#pragma once

#include "Engine/Render/Visual.h"

namespace Kelmo {

/// A piece of UI that is drawn, in `color`, in its object's rectangle.
class Graphic : public Drawable {
public:
    /// What the content asks of a layout. The height is the one it needs at its present width.
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;

    void Enqueue(DrawQueue& queue, const DrawScope& scope) override;

    /// Whether pointers hit its rectangle, however transparent it is.
    bool takesHits = true;

protected:
    /// Around the object's rectangle and all that is drawn.
    Rect LocalBounds() const override { return Object().LocalRect(); }
};

/// The live graphics that take hits under a screen point, topmost first. What a mask hides is not hit.
std::vector<Ref<Graphic>> HitTest(Vec2 screenPoint);
/// The first of those, or null; it allocates nothing.
Graphic* TopmostHit(Vec2 screenPoint);

} // namespace Kelmo
