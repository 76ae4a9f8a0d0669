/*
 * Keeps a component's state in step with its enabled flag and its object's activity. SyncLifeCycle
 * compares the state last reached with the one now called for, and runs callbacks only for the
 * difference, so repeating it is harmless.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Engine/Scene/Redraw.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/World.h"

namespace Kelmo {

Component& Component::operator=(const Component& other) {
    if (this == &other) {
        return *this;
    }
    // Only the flag is copied: the object and the life-cycle state are the copy's own.
    isEnabled = other.isEnabled;
    return *this;
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    SyncLifeCycle();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!object->IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the hidden object '{}'", object->name);
        return {};
    }
    hasRoutines = true;
    return Global<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Global<Scheduler>().Stop(id);
}

void Component::SyncLifeCycle() {
    // The flag is set before the call, so an Awake that throws or leads back here does not run
    // twice.
    if (object->IsActiveInHierarchy() && !std::exchange(isAwake, true)) {
        RunLogged([this] { Awake(); });
    }
    // Only hiding the object stops routines; disabling the component alone leaves them running.
    if (!object->IsActiveInHierarchy() && std::exchange(hasRoutines, false)) {
        Global<Scheduler>().StopAllOf(*this);
    }
    if (isLive == (isEnabled && object->IsActiveInHierarchy())) {
        return;
    }
    // Flipped before the callbacks, so that a nested SetEnabled compares against the new state.
    isLive = !isLive;
    Redraw::Request();
    if (isLive) {
        Global<World>().Schedule(*this);
        RunLogged([this] { OnEnable(); });
    } else {
        RunLogged([this] { OnDisable(); });
    }
}

void Component::NotifyDestroyed() {
    if (std::exchange(isAwake, false)) {
        RunLogged([this] { OnDestroy(); });
    }
}

} // namespace Kelmo
