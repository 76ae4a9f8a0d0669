#pragma once

#include "Engine/Scene/SceneObject.h"

#include <functional>

namespace Kelmo {

/// Owns every scene object, under one hidden root for each loaded scene, and runs their life cycle.
/// It is the engine's own: scripts go through `SceneObject` and `SceneManager`.
class World {
public:
    World();

    /// The roots that are drawn, in order: the loaded scenes, then the objects kept across loads.
    const SceneObject::ChildList& Roots() const { return roots; }
    SceneObject& PersistentRoot() const { return *roots.back(); }
    /// Where new objects go: the active scene, or the persistent root while there is none.
    SceneObject& ActiveRoot() const { return activeRoot ? *activeRoot : PersistentRoot(); }
    void SetActiveRoot(SceneObject& root) { activeRoot = root; }
    /// Never active, never drawn.
    SceneObject& TemplateRoot() const { return *templateRoot; }

    /// Builds a scene whole, then wakes it in `WakeOrder`. It becomes the active scene when there is none.
    void AddScene(std::string name, const std::function<void(SceneObject& root)>& build);

    /// Enters a component that has just been enabled for its start and its updates.
    void Schedule(Component& component);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();

    void BroadcastPause(bool isPaused) const;
    void BroadcastQuit() const;

    /// The object may be a scene's root.
    void DestroyLater(SceneObject& object) { doomed.emplace_back(object); }
    void DestroyDoomed();
    void DestroyEverything();

private:
    static std::unique_ptr<SceneObject> MakeRoot(std::string name, bool isActive);
    void DestroyNow(SceneObject& object);
    void Broadcast(const std::function<void(Component&)>& call) const;

    SceneObject::ChildList roots;
    std::unique_ptr<SceneObject> templateRoot;
    Ref<SceneObject> activeRoot;
    std::vector<Ref<Component>> starting;
    std::vector<Ref<Component>> updating;
    std::vector<Ref<SceneObject>> doomed;
};

} // namespace Kelmo
