#include "Engine/Scene/Transform.h"

#include <utility>

namespace Kelmo {
namespace {

/// Stores a value and tells whether it is a new one.
template <class T>
bool Change(T& field, T value) {
    return std::exchange(field, value) != value;
}

} // namespace

void Transform::SetAnchoredPosition(Vec2 position) {
    if (Change(placement.anchoredPosition, position)) {
        OnMoved();
    }
}

void Transform::SetWorldPosition(Vec2 position) {
    if (const auto local = parentTransform ? parentTransform->WorldToLocal(position) : position) {
        SetLocalPosition(*local);
    }
}

void Transform::SetLocalScale(Vec2 scale) {
    if (Change(placement.scale, scale)) {
        OnMoved();
    }
}

Vec2 Transform::WorldScale() const {
    return parentTransform ? parentTransform->WorldScale() * placement.scale : placement.scale;
}

void Transform::SetLocalRotation(float degrees) {
    if (Change(placement.rotation, degrees)) {
        OnMoved();
    }
}

float Transform::WorldRotation() const {
    return placement.rotation + (parentTransform ? parentTransform->WorldRotation() : 0);
}

void Transform::SetWorldRotation(float degrees) {
    SetLocalRotation(degrees - (parentTransform ? parentTransform->WorldRotation() : 0));
}

Vec2 Transform::Size() const {
    return AnchorSpan() + placement.sizeDelta;
}

void Transform::SetSizeDelta(Vec2 delta) {
    if (Change(placement.sizeDelta, delta)) {
        OnResized();
    }
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    SetAnchoredPosition(glm::mix(min, max, placement.pivot));
    SetSizeDelta(max - min);
}

void Transform::SetPivot(Vec2 pivot) {
    if (Change(placement.pivot, pivot)) {
        OnResized();
    }
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    if (min != placement.anchorMin || max != placement.anchorMax) {
        placement.anchorMin = min;
        placement.anchorMax = max;
        OnResized();
    }
}

Rect Transform::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 corner = -placement.pivot * size;
    return {corner, corner + size};
}

bool Transform::ContainsWorldPoint(Vec2 point) const {
    const auto local = WorldToLocal(point);
    return local && LocalRect().Contains(*local);
}

std::optional<Vec2> Transform::WorldToLocal(Vec2 point) const {
    const auto inverse = LocalToWorld().Inverse();
    return inverse ? std::optional(inverse->MapPoint(point)) : std::nullopt;
}

Vec2 Transform::AnchorPoint() const {
    if (!parentTransform) {
        return {};
    }
    const Vec2 anchor = placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot;
    return (anchor - parentTransform->Pivot()) * parentTransform->Size();
}

Vec2 Transform::AnchorSpan() const {
    if (!parentTransform || placement.anchorMin == placement.anchorMax) {
        return {};
    }
    return (placement.anchorMax - placement.anchorMin) * parentTransform->Size();
}

void Transform::RefreshWorld() const {
    const Affine local = Affine::From(LocalPosition(), placement.rotation, placement.scale);
    world = parentTransform ? parentTransform->LocalToWorld() * local : local;
    isWorldStale = false;
}

} // namespace Kelmo
