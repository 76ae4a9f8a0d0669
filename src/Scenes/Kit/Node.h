#pragma once

#include "Engine/Render/SortingGroup.h"
#include "Engine/Scene/SceneObject.h"

namespace Kelmo {

/// The points of a rectangle that anchors and pivots are set to.
namespace Corner {
inline constexpr Vec2 TOP_LEFT{0, 1};
inline constexpr Vec2 TOP{0.5f, 1};
inline constexpr Vec2 TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f};
inline constexpr Vec2 CENTER{0.5f, 0.5f};
inline constexpr Vec2 RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM{0.5f, 0};
inline constexpr Vec2 BOTTOM_RIGHT{1, 0};
} // namespace Corner

/// An object of a scene that is being built, with its main component `T`. Its setters chain, `->` reaches the
/// component, and it converts to a `Ref` of either, so it can be assigned straight to a script's field.
/// Setters that need a graphic, a text or a button compile only on one.
template <class T>
class NodeOf {
public:
    NodeOf(T& target) : target(&target) {}

    T* operator->() const { return target; }
    T& operator*() const { return *target; }

    SceneObject& Object() const {
        if constexpr (std::same_as<T, SceneObject>) {
            return *target;
        } else {
            return target->Object();
        }
    }

    operator NodeOf<SceneObject>() const
        requires(!std::same_as<T, SceneObject>)
    {
        return Object();
    }

    template <class U>
        requires std::derived_from<T, U> || std::same_as<U, SceneObject>
    operator Ref<U>() const {
        if constexpr (std::derived_from<T, U>) {
            return *target;
        } else {
            return Object();
        }
    }

    /// Another component on the same object.
    template <class C>
    C& Add() const {
        return Object().template AddComponent<C>();
    }

    /// The first `C` on or below the object, such as a button's label.
    template <class C>
    NodeOf<C> Inner() const {
        return *Ref<C>(Object().template GetComponentInChildren<C>());
    }

    /// From the anchor, which is the parent's centre unless set.
    NodeOf At(float x, float y) const { return Set(&SceneObject::SetAnchoredPosition, Vec2{x, y}); }
    NodeOf Size(Vec2 size) const { return Set(&SceneObject::SetSize, size); }
    NodeOf Size(float width, float height) const { return Size({width, height}); }
    NodeOf Width(float width) const { return Set(&SceneObject::SetWidth, width); }
    NodeOf Height(float height) const { return Set(&SceneObject::SetHeight, height); }
    NodeOf Anchor(Vec2 point) const { return Anchors(point, point); }
    NodeOf Anchors(Vec2 min, Vec2 max) const { return Set(&SceneObject::SetAnchors, min, max); }
    NodeOf Pivot(Vec2 point) const { return Set(&SceneObject::SetPivot, point); }
    /// Anchor and pivot alike: the object's corner lies on the parent's.
    NodeOf Pin(Vec2 point) const { return Anchor(point).Pivot(point); }
    NodeOf Scale(float x, float y) const { return Set(&SceneObject::SetLocalScale, Vec2{x, y}); }
    NodeOf Turn(float degrees) const { return Set(&SceneObject::SetLocalRotation, degrees); }

    /// Covers the parent but for a margin, whatever its size.
    NodeOf Stretch(float margin = 0) const { return Stretch(margin, margin, margin, margin); }
    NodeOf Stretch(float left, float top, float right, float bottom) const {
        return Anchors(Corner::BOTTOM_LEFT, Corner::TOP_RIGHT)
            .Set(&SceneObject::SetOffsets, Vec2{left, bottom}, Vec2{-right, -top});
    }
    /// A band as wide as the parent, along its top or its bottom.
    NodeOf DockTop(float height) const { return Dock(Corner::TOP, height); }
    NodeOf DockBottom(float height) const { return Dock(Corner::BOTTOM, height); }

    NodeOf Hidden() const { return Set(&SceneObject::SetActive, false); }
    NodeOf Named(std::string name) const {
        Object().name = std::move(name);
        return *this;
    }
    /// Draws the graphics on and below the object at that depth.
    NodeOf Sorted(Sorting depth) const {
        auto& group = Add<SortingGroup>();
        group.sortingLayer = depth.layer;
        group.sortingOrder = depth.order;
        return *this;
    }

    NodeOf Tint(Color color) const {
        target->color = color;
        return *this;
    }
    /// Takes pointer hits, and so keeps them from what lies behind.
    NodeOf Solid() const {
        target->takesHits = true;
        return *this;
    }

    /// A text that is the same in every language.
    NodeOf Says(std::string_view text) const {
        target->SetText(text);
        return *this;
    }
    NodeOf AlignLeft() const { return Align(decltype(target->style->align)::Left); }
    NodeOf AlignRight() const { return Align(decltype(target->style->align)::Right); }
    NodeOf Outlined(Color color, float width) const {
        target->outlineColor = color;
        target->outlineWidth = width;
        return *this;
    }

    /// Wires the click to a method of `owner`, or to a closure that is handed `owner`.
    template <class Owner, class Handler>
    NodeOf Calls(Owner& owner, Handler handler) const {
        target->onClick.Wire({&owner, handler});
        return *this;
    }
    /// Takes one tap after another, without the pause that guards against a double tap.
    NodeOf Repeatable() const {
        target->disableTouchTimeAfterTouch = 0;
        return *this;
    }

private:
    template <class Setter, class... Values>
    NodeOf Set(Setter setter, Values... values) const {
        (Object().*setter)(values...);
        return *this;
    }

    NodeOf Dock(Vec2 edge, float height) const {
        return Anchors({0, edge.y}, {1, edge.y}).Pivot(edge).At(0, 0).Set(&SceneObject::SetSizeDelta, Vec2{0, height});
    }

    NodeOf Align(auto align) const {
        target->style.Edit().align = align;
        return *this;
    }

    T* target;
};

using Node = NodeOf<SceneObject>;

/// An empty child, at the parent's centre and of size 0.
inline Node Group(Node parent, std::string name) {
    return parent->CreateChild(std::move(name));
}

/// A child that carries a `T`.
template <class T>
NodeOf<T> Make(Node parent, std::string name) {
    return Group(parent, std::move(name)).Add<T>();
}

} // namespace Kelmo
