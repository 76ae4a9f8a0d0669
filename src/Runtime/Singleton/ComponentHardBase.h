#pragma once

#include "Engine/Core/Registry.h"
#include "Engine/Scene/SceneObject.h"

namespace Kelmo {

/// A component made on first use, on an object of its own that outlasts every scene.
template <class T>
class ComponentHardBase : public Component {
public:
    static T& Instance() {
        Ref<T>& instance = Global<Slot>().instance;
        if (!instance) {
            SceneObject& object = SceneObject::Create(SingletonName);
            object.KeepAcrossScenes();
            // Stored before it wakes, so that its `Awake` may ask for the instance.
            ComponentHardBase& made = object.AddComponent<T>([&](T& component) { instance = component; });
            made.OnInstanceMade();
        }
        return *instance;
    }

    static bool IsCreated() { return static_cast<bool>(Global<Slot>().instance); }

protected:
    static constexpr const char* SingletonName = "Singleton";

private:
    struct Slot {
        Ref<T> instance;
    };

    virtual void OnInstanceMade() {}
};

} // namespace Kelmo
