#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Runtime/Startup/IClassInitializerObject.h"

namespace Kelmo {

struct ClassInitializerObjectInfo {
    Ref<SceneObject> Target;
    /// Lower runs first; equal orders keep their places in the list.
    int Order = 0;
};

/// Sets a scene's objects up in a fixed order once everything else has woken, and tears them down in the same order.
/// A scene that holds one must be left through `UIFlow`, which tears it down first.
class ClassInitializer : public Component {
public:
    /// The current scene's initializer, from its waking until its teardown begins.
    static Ref<ClassInitializer> Instance();

    /// Does its work once. An exception stops the pass, and a later call starts it over.
    void Deinitialize();

    /// Optional: its children that are not listed follow the listed objects.
    Ref<SceneObject> initObjectParent;
    std::vector<ClassInitializerObjectInfo> initObjects;

protected:
    WakeOrder GetWakeOrder() const override { return WakeOrder::Last; }
    void Awake() override;
    void OnApplicationQuit() override { Deinitialize(); }
    void OnDestroy() override;

private:
    void AppendUnlistedChildren();
    void CallInOrder(void (IClassInitializerObject::*step)()) const;

    bool isDeinitialize = false;
};

} // namespace Kelmo
