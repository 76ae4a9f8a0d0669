/*
 * Gathers what the live visuals of the scene have to draw and puts it in drawing order, by walking
 * the object tree from its roots, each object before its children, and then sorting the entries by
 * their sorting and, where that is equal, by sequence.
 */
#include "Engine/Render/DrawQueue.h"

#include "Engine/Core/Registry.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/World.h"

namespace Kelmo {

void DrawQueue::Collect(const Rect& worldArea) {
    area = worldArea;
    maskedArea = SpriteMask::Area().value_or(area).Intersection(area);
    entries.clear();
    for (const auto& root : Global<World>().Roots()) {
        Visit(*root, {.clip = area});
    }
    // Not a stable sort, which would allocate.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        return a.sorting != b.sorting ? a.sorting < b.sorting : a.sequence < b.sequence;
    });
}

void DrawQueue::Visit(const SceneObject& object, DrawScope scope) {
    const auto forEachVisual = [&](auto call) {
        for (const auto& component : object.Components()) {
            if (Visual* visual = component->IsLive() ? component->AsVisual() : nullptr) {
                call(*visual);
            }
        }
    };
    // Every visual narrows the scope before the first is enqueued, so the order of an object's
    // components does not change the scope they get.
    forEachVisual([&](const Visual& visual) { visual.Narrow(scope); });
    forEachVisual([&](Visual& visual) { visual.Enqueue(*this, scope); });

    for (const auto& child : object.Children()) {
        if (child->IsActive()) {
            // The scope is passed by value, so what a child narrows holds for its own subtree and
            // not for its siblings.
            Visit(*child, scope);
        }
    }
}

} // namespace Kelmo
