/*
 * Runs layout controllers until nothing is left to do. A change marks a controller dirty and, if
 * it is live, queues it once; `Settle` works through that queue in passes, while `Force` walks a
 * subtree without it. Both go through `ApplyIfDirty`, so a controller that `Force` has laid out is
 * not applied again when its turn in the queue comes, unless it has become dirty since.
 */
#include "Engine/UI/Layout/Layout.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"

namespace Kelmo {
namespace {

/// A change moves one level up or down in each pass, so only controllers that undo each other's work need more.
constexpr int MAX_PASSES = 32;

// Two lists, because controllers that run may queue others: those go to `waiting` while the loop
// reads `running`.
struct LayoutQueue {
    std::vector<Ref<LayoutController>> waiting;
    std::vector<Ref<LayoutController>> running;
};

template <class Visitor>
void VisitControllers(const SceneObject& root, const Visitor& visit) {
    root.VisitSubtree([&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            // Enabled is enough here, not live, so that `Force` reaches hidden objects too.
            if (auto* controller = dynamic_cast<LayoutController*>(component.get());
                controller && controller->IsEnabled()) {
                visit(*controller);
            }
        }
    });
}

Affine ToParent(const SceneObject& object) {
    return Affine::From(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

Rect SubtreeBounds(const SceneObject& object, const Affine& toSpace) {
    Rect bounds = toSpace.MapBounds(object.LocalRect());
    for (const auto& child : object.Children()) {
        if (child->IsActive()) {
            bounds = bounds.Union(SubtreeBounds(*child, toSpace * ToParent(*child)));
        }
    }
    return bounds;
}

} // namespace

void Layout::Settle() {
    auto& [waiting, running] = Global<LayoutQueue>();
    // What still waits after the last pass stays queued for the next call.
    for (int pass = 0; pass < MAX_PASSES && !waiting.empty(); ++pass) {
        running.assign(waiting.begin(), waiting.end());
        waiting.clear();
        for (const auto& controller : running) {
            if (!controller) {
                continue;
            }
            // One that is no longer live leaves the queue but stays dirty; `OnEnable` queues it
            // again.
            if (controller->IsLive()) {
                RunLogged([&] { controller->ApplyIfDirty(); });
            }
            // Cleared only after the run, so that a controller's own changes do not queue it
            // again.
            controller->isQueued = false;
        }
    }
}

void Layout::Force(const SceneObject& root) {
    VisitControllers(root, [](LayoutController& controller) { controller.isDirty = true; });
    bool isMoving = true;
    for (int pass = 0; pass < MAX_PASSES && std::exchange(isMoving, false); ++pass) {
        // The call stands behind `|=`, which does not short-circuit, so each controller gets its
        // turn. The passes end after one in which none was dirty.
        VisitControllers(root, [&](LayoutController& controller) { isMoving |= controller.ApplyIfDirty(); });
    }
}

void Layout::SetSizeAlong(SceneObject& object, Axis axis, float size) {
    if (axis == Axis::Horizontal) {
        object.SetWidth(size);
    } else {
        object.SetHeight(size);
    }
}

Rect Layout::RelativeBounds(const SceneObject& space, const SceneObject& object) {
    // Local placements only: the answer holds while an ancestor is scaled to nothing.
    Affine toSpace;
    for (const SceneObject* step = &object; step != &space; step = step->Parent()) {
        if (!step) {
            throw std::logic_error("'" + object.name + "' is not within '" + space.name + "'");
        }
        // The parent's placement is applied after the child's: an object at (2, 0) under one at
        // (10, 0) lands at (12, 0).
        toSpace = ToParent(*step) * toSpace;
    }
    return SubtreeBounds(object, toSpace);
}

// The flags are left out: a copied `isQueued` would claim a place in the queue that the copy does
// not have, and keep it from being queued.
LayoutController& LayoutController::operator=(const LayoutController& other) {
    Component::operator=(other);
    return *this;
}

void LayoutController::OnLayoutChanged() {
    isDirty = true;
    if (IsLive() && !std::exchange(isQueued, true)) {
        Global<LayoutQueue>().waiting.emplace_back(this);
    }
}

bool LayoutController::ApplyIfDirty() {
    if (!isDirty) {
        return false;
    }
    Apply();
    // What it has changed itself is no news to it.
    isDirty = false;
    return true;
}

} // namespace Kelmo
