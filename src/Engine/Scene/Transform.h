#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"

namespace Kelmo {

/// The place of a scene object: a rectangle, pinned by its anchors to the parent's rectangle, scaled and turned about
/// its pivot. Y is up. Anchors and pivot are fractions and start at the centre; the size starts at 0.
/// Local position (from the parent's pivot) and anchored position (from the anchors) are two views of one value.
class Transform : public Referable {
public:
    Vec2 LocalPosition() const { return AnchorPoint() + placement.anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vec2 AnchoredPosition() const { return placement.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    /// Does nothing under a parent whose scale is 0.
    void SetWorldPosition(Vec2 position);

    Vec2 LocalScale() const { return placement.scale; }
    void SetLocalScale(Vec2 scale);
    /// The product of the scales from the root down.
    Vec2 WorldScale() const;

    /// Degrees, counter-clockwise.
    float LocalRotation() const { return placement.rotation; }
    void SetLocalRotation(float degrees);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);

    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, SizeDelta().y}); }
    void SetHeight(float height) { SetSizeDelta({SizeDelta().x, height - AnchorSpan().y}); }
    /// The size beyond the span of the anchors; the size itself while they coincide.
    Vec2 SizeDelta() const { return placement.sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    /// Places the lower-left and upper-right corners relative to the two anchors.
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return placement.pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchorMin() const { return placement.anchorMin; }
    Vec2 AnchorMax() const { return placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    Rect WorldRect() const { return LocalToWorld().MapBounds(LocalRect()); }
    bool ContainsWorldPoint(Vec2 point) const;

    const Affine& LocalToWorld() const {
        if (isWorldStale) {
            RefreshWorld();
        }
        return world;
    }
    /// None while the world scale is 0.
    std::optional<Vec2> WorldToLocal(Vec2 point) const;

    /// The third component of the position and of the scale: kept for whoever animates it, used by nothing.
    float positionZ = 0;
    float scaleZ = 1;

private:
    friend class SceneObject;

    struct Placement {
        Vec2 anchoredPosition{};
        Vec2 sizeDelta{};
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 scale{1};
        float rotation = 0;
    };

    /// The world placement of this object, and so of all below it, is out of date.
    virtual void OnMoved() = 0;
    virtual void OnResized() = 0;

    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void RefreshWorld() const;

    Transform* parentTransform = nullptr;
    Placement placement;
    mutable Affine world;
    mutable bool isWorldStale = true;
};

} // namespace Kelmo
