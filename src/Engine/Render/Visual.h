#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Redraw.h"
#include "Engine/Scene/SceneObject.h"

#include <compare>

namespace Kelmo {

class DrawQueue;
class Painter;

enum class SortingLayer { Back, Default, UI, Top };

/// The place in the one order that sprites and UI share. Among equals, what comes later in the hierarchy is on top.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

/// What UI graphics inherit from the objects above them.
struct DrawScope {
    Sorting sorting;
    /// In the world.
    Rect clip;
};

/// A component that has a say in what is drawn, while it is live.
class Visual : public Component {
public:
    Visual* AsVisual() final { return this; }

    /// Changes the scope of its own object and of all below it.
    virtual void Narrow(DrawScope& /*scope*/) const {}
    virtual void Enqueue(DrawQueue& /*queue*/, const DrawScope& /*scope*/) {}
};

/// A visual that is drawn itself.
class Drawable : public Visual {
public:
    /// Around all that it draws, in the space of its object.
    virtual Rect LocalBounds() const = 0;
    virtual void Draw(Painter& painter) const = 0;

    void SetAlpha(float alpha) { color = color->WithAlpha(alpha); }

    Shown<Color> color;
    /// Multiplies `color`. Controls show their state with it, which leaves `color` to the scripts.
    Shown<Color> tint;

private:
    friend class Painter;

    /// How it was last drawn, which tells whether it is growing or shrinking.
    struct Footprint {
        /// The renderer's count of frames built.
        int build = -1;
        /// Pixels to a unit.
        Vec2 scale{};
        Vec2 size{};
        bool isRescaling = false;
        /// By its scale or by its bounds.
        bool isResizing = false;
    };

    mutable Footprint footprint;
};

} // namespace Kelmo
