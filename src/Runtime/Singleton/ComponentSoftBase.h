#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Engine/Scene/SceneObject.h"

namespace Kelmo {

/// A manager that a scene places. It wakes before the scene's other components and is the instance from then on; of
/// two, the one that wakes last is.
template <class T>
class ComponentSoftBase : public Component {
public:
    /// Before any has woken, warns and makes a temporary one. Throws once the instance has gone with its scene.
    static T& Instance() {
        const Ref<T>& instance = Global<Slot>().instance;
        if (!instance && !instance.IsExpired()) {
            Log::Warning("Need Config Script Execution Order for Singleton");
            SceneObject& object = SceneObject::Create("TemporarySingleton");
            object.KeepAcrossScenes();
            object.AddComponent<T>(SetInstance);
        }
        return *instance;
    }

    /// Whether there is an instance now. Asking makes none.
    static bool IsCreated() { return static_cast<bool>(Global<Slot>().instance); }

protected:
    static void SetInstance(T& instance) { Global<Slot>().instance = instance; }
    /// An override of `Awake` calls this first.
    void ClaimInstance() { SetInstance(static_cast<T&>(*this)); }

    WakeOrder GetWakeOrder() const override { return WakeOrder::First; }
    void Awake() override { ClaimInstance(); }

private:
    struct Slot {
        Ref<T> instance;
    };
};

} // namespace Kelmo
