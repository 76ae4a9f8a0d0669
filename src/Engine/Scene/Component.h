#pragma once

#include "Engine/Core/Callbacks.h"
#include "Engine/Scene/Routine.h"

namespace Kelmo {

class SceneObject;
class Visual;

/// When a component wakes among those of a scene that has just been built.
enum class WakeOrder { First, Normal, Last };

/// A piece of behaviour on a scene object; made by `SceneObject::AddComponent`.
///
/// Copying an object default-constructs each component and assigns it member by member; a `Ref` or a wired handler
/// then points at the copy of its target when that was copied too. Members that must start fresh see to it themselves,
/// as `Callbacks` does. A component that cannot be assigned cannot be copied.
class Component : public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component& other);

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return isLive; }

    /// Runs the routine up to its first pause at once. It stops when the object is hidden or destroyed, and does not
    /// start on a hidden one.
    RoutineId StartRoutine(Routine routine);
    static void StopRoutine(RoutineId id);

    /// For drawing, which asks every component in every frame and cannot afford a `dynamic_cast`.
    virtual Visual* AsVisual() { return nullptr; }

protected:
    // The engine calls these. What they throw is logged.
    virtual WakeOrder GetWakeOrder() const { return WakeOrder::Normal; }
    /// Once, when the object is first active in the hierarchy, inside the call that made it so.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    /// The two per-frame callbacks. Do not call these bodies: they tell the frame loop that it need not call again.
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }
    virtual void OnDisable() {}
    /// Only on a component that has woken. Handles to the objects that go with it still work.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}
    /// The object was resized, or a child came, went, changed places, was shown, hidden or resized. Also called while
    /// hidden. It is for setting a flag, and must not change the hierarchy.
    virtual void OnLayoutChanged() {}

private:
    friend class SceneObject;
    friend class World;

    /// How to make, and how to fill, another component of the same class.
    struct Copier {
        std::unique_ptr<Component> (*create)();
        void (*assign)(Component& copy, const Component& source);
    };

    /// Wakes, enables or disables the component, as its own and its object's state call for.
    void SyncLifeCycle();
    void NotifyDestroyed();

    SceneObject* object = nullptr;
    const Copier* copier = nullptr;
    bool isEnabled = true;
    bool isAwake = false;
    bool isLive = false;
    bool hasStarted = false;
    bool isScheduled = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
    bool hasRoutines = false;
};

} // namespace Kelmo
