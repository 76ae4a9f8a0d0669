/*
 * Runs the life cycle of the scene objects under `roots`. A component given to `Schedule` waits in
 * `starting`, `RunStarts` moves it on to `updating`, both update passes walk that list, and
 * `RunLateUpdates` prunes it. `isScheduled` stays true while a component is in either list, which
 * keeps it from being entered twice. Destruction is put off: doomed objects stay whole until
 * `DestroyDoomed` works through the queue. The persistent root has to remain the last of `roots`,
 * because `PersistentRoot`, `AddScene` and `DestroyEverything` find it by that place.
 */
#include "Engine/Scene/World.h"

#include "Engine/Core/Log.h"

namespace Kelmo {

World::World() : templateRoot(MakeRoot("Templates", false)) {
    roots.push_back(MakeRoot("Persistent", true));
}

std::unique_ptr<SceneObject> World::MakeRoot(std::string name, bool isActive) {
    std::unique_ptr<SceneObject> root(new SceneObject(std::move(name)));
    root->isActive = root->isActiveInHierarchy = isActive;
    return root;
}

void World::AddScene(std::string name, const std::function<void(SceneObject& root)>& build) {
    // Inserting before the last element keeps the persistent root at the back: {A, P} becomes {A,
    // B, P}. The reference is to the object, not to its slot, so it holds even if `build` makes
    // the list grow.
    SceneObject& root = **roots.insert(roots.end() - 1, MakeRoot(std::move(name), false));
    if (!activeRoot) {
        activeRoot = root;
    }
    build(root);

    std::vector<Component*> waking;
    root.isActive = true;
    root.PropagateActive(waking);
    // The sort is stable, so components of equal wake order keep the order in which they were
    // collected.
    std::ranges::stable_sort(waking, {}, &Component::GetWakeOrder);
    for (Component* component : waking) {
        component->SyncLifeCycle();
    }
}

void World::Schedule(Component& component) {
    const bool hasWork = !component.hasStarted || component.wantsUpdate || component.wantsLateUpdate;
    // The flag is set only for a component that has work, since `&&` skips the exchange otherwise.
    // A second call finds it true and adds nothing.
    if (hasWork && !std::exchange(component.isScheduled, true)) {
        starting.emplace_back(component);
    }
}

void World::RunStarts() {
    // By index: a start may enable more components, and those start in this pass too.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // `hasStarted` is set before the call, so nothing that happens within `Start` can bring on
        // a second one.
        if (component && component->isLive && !std::exchange(component->hasStarted, true)) {
            RunLogged([component] { component->Start(); });
        }
        if (component && component->hasStarted) {
            updating.emplace_back(component);
        } else if (component) {
            // Switched off before its start, the component is let go. Clearing the flag lets
            // `Schedule` enter it again later.
            component->isScheduled = false;
        }
    }
    starting.clear();
}

void World::RunUpdates() {
    // Components enabled during this loop go to `starting`, so `updating` does not grow while it
    // is walked.
    for (const Ref<Component>& component : updating) {
        if (component && component->isLive && component->wantsUpdate) {
            RunLogged([&] { component->Update(); });
        }
    }
}

void World::RunLateUpdates() {
    for (const Ref<Component>& component : updating) {
        if (component && component->isLive && component->wantsLateUpdate) {
            RunLogged([&] { component->LateUpdate(); });
        }
    }
    // Flag and membership change together here. A component switched off and on again before this
    // point keeps its one entry.
    std::erase_if(updating, [](const Ref<Component>& component) {
        if (!component) {
            return true;
        }
        component->isScheduled = component->isLive && (component->wantsUpdate || component->wantsLateUpdate);
        return !component->isScheduled;
    });
}

void World::BroadcastPause(bool isPaused) const {
    Broadcast([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void World::BroadcastQuit() const {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void World::Broadcast(const std::function<void(Component&)>& call) const {
    std::vector<Component*> listeners;
    for (const auto& root : roots) {
        std::ranges::copy_if(root->GetComponentsInChildren<Component>(), std::back_inserter(listeners),
                             &Component::IsLive);
    }
    // Whatever wakes last also tears down, so it hears last.
    std::ranges::stable_sort(listeners, {}, &Component::GetWakeOrder);
    for (Component* listener : listeners) {
        RunLogged([&] { call(*listener); });
    }
}

void World::DestroyDoomed() {
    // By index: a destruction may doom more objects.
    for (size_t i = 0; i < doomed.size(); ++i) {
        // The handle is empty when the object was doomed twice or went down with its parent, so
        // each object is destroyed once.
        if (SceneObject* object = doomed[i].Get()) {
            DestroyNow(*object);
        }
    }
    doomed.clear();
}

void World::DestroyNow(SceneObject& object) {
    // Switching off and the notices come while every handle into the subtree still resolves.
    object.SetActive(false);
    for (Component* component : object.GetComponentsInChildren<Component>()) {
        component->NotifyDestroyed();
    }
    // Handles expire first, so that no destructor can reach a half-destroyed neighbour.
    object.VisitSubtree([](const SceneObject& dying) {
        dying.GetAnchor()->target = nullptr;
        for (const auto& component : dying.components) {
            component->GetAnchor()->target = nullptr;
        }
    });
    if (object.Holder()) {
        object.Detach();
    } else {
        const auto place = std::ranges::find(roots, &object, &std::unique_ptr<SceneObject>::get);
        // Ownership moves to a local first, so the destructors run at the end of this block, when
        // the list no longer has the slot.
        const auto root = std::move(*place);
        roots.erase(place);
    }
}

void World::DestroyEverything() {
    while (roots.size() > 1) {
        DestroyNow(*roots.front());
    }
    while (PersistentRoot().ChildCount() > 0) {
        DestroyNow(PersistentRoot().Child(PersistentRoot().ChildCount() - 1));
    }
    templateRoot->children.clear();
}

} // namespace Kelmo
