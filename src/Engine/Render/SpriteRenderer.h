#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Render/Visual.h"

namespace Kelmo {

enum class MaskInteraction { None, VisibleInsideMask };

/// Draws a sprite with its pivot on the object's position. It ignores the object's rectangle, sorting groups and the
/// masks of the UI, and takes no hits.
class SpriteRenderer : public Drawable {
public:
    /// `size`, or else the sprite's own.
    Vec2 DrawnSize() const { return size ? *size : sprite ? sprite->Size() : Vec2{}; }

    void Enqueue(DrawQueue& queue, const DrawScope& scope) override;

    /// Nothing is drawn without one.
    Shown<SpritePtr> sprite;
    /// Stretches the sprite; as a nine-slice when it has borders.
    Shown<std::optional<Vec2>> size;
    Shown<SortingLayer> sortingLayer = SortingLayer::Default;
    Shown<int> sortingOrder = 0;
    Shown<MaskInteraction> maskInteraction = MaskInteraction::None;
    Shown<bool> flipX = false;
    Shown<bool> flipY = false;

private:
    Rect LocalBounds() const override;
    void Draw(Painter& painter) const override;
};

/// Its object's rectangle is where sprites that are `VisibleInsideMask` show, wherever they are in the hierarchy.
/// Several masks act as the one rectangle around them all; while none is live, nothing is clipped.
class SpriteMask : public Component {
public:
    /// In the world.
    static std::optional<Rect> Area();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Kelmo
