/*
 * Calls `Initialize`, and later `Deinitialize`, on the components of a list of scene objects, both
 * times through `CallInOrder`. Waking first publishes the initializer, so the objects can already
 * reach it through `Instance` while they are set up. Teardown withdraws it before the first object
 * is called.
 */
#include "Runtime/Startup/ClassInitializer.h"

#include "Engine/Core/Registry.h"

namespace Kelmo {
namespace {

struct Current {
    Ref<ClassInitializer> initializer;
};

} // namespace

Ref<ClassInitializer> ClassInitializer::Instance() {
    return Global<Current>().initializer;
}

void ClassInitializer::Awake() {
    Global<Current>().initializer = this;
    if (initObjectParent) {
        AppendUnlistedChildren();
    }
    CallInOrder(&IClassInitializerObject::Initialize);
}

void ClassInitializer::Deinitialize() {
    Global<Current>().initializer = nullptr;
    if (!isDeinitialize) {
        CallInOrder(&IClassInitializerObject::Deinitialize);
        isDeinitialize = true;
    }
}

void ClassInitializer::OnDestroy() {
    if (!isDeinitialize) {
        throw std::logic_error("did not Deinitialize");
    }
}

void ClassInitializer::AppendUnlistedChildren() {
    // The counter also advances for children that are skipped. With two listed objects, and the
    // first of three children among them, the other two children get orders 3 and 4.
    int order = static_cast<int>(initObjects.size());
    for (const auto& child : initObjectParent->Children()) {
        const Ref<SceneObject> target = *child;
        if (std::ranges::find(initObjects, target, &ClassInitializerObjectInfo::Target) == initObjects.end()) {
            initObjects.push_back({target, order});
        }
        ++order;
    }
}

void ClassInitializer::CallInOrder(void (IClassInitializerObject::*step)()) const {
    // Sorts a copy: the list keeps its own order, and a step that changes it does not disturb this
    // pass.
    auto entries = initObjects;
    std::ranges::stable_sort(entries, {}, &ClassInitializerObjectInfo::Order);
    for (const ClassInitializerObjectInfo& entry : entries) {
        // A screen that was closed for good has nothing left to tear down.
        if (entry.Target.IsExpired()) {
            continue;
        }
        for (IClassInitializerObject* object : entry.Target->GetComponents<IClassInitializerObject>()) {
            (object->*step)();
        }
    }
}

} // namespace Kelmo
