/*
 * Hands out the object that has waited longest, or makes one when none waits, and takes objects
 * back through `PullingObject`. `Init` fills the pool by the same way, so objects made ahead are
 * hidden and reset before their first use.
 */
#include "Runtime/Pooling/ObjectPuller.h"

namespace Kelmo {

void ObjectPuller::Init(Creator create, Hook onPulling, Hook onUsing) {
    createFunction = std::move(create);
    pullingFunction = std::move(onPulling);
    usingFunction = std::move(onUsing);
    // The hooks must be in place by now, since `PullingObject` calls `pullingFunction`.
    for (int i = 0; i < pullingSize; ++i) {
        PullingObject(createFunction());
    }
}

Ref<IPullingObject> ObjectPuller::GetObject() {
    Referable* free = objectList.TakeOldest();
    Ref<IPullingObject> object = free ? DownCast<IPullingObject>(*free) : createFunction();
    object->ReadyUsing();
    usingFunction(*object);
    return object;
}

void ObjectPuller::PullingObject(Ref<IPullingObject> object) {
    const Ref<Referable> identity = object.As<Referable>();
    if (identity && !objectList.Contains(*identity)) {
        object->ReadyPulling();
        pullingFunction(*object);
        // Listed last, so an object whose reset throws does not enter the pool.
        objectList.Add(*identity);
    }
}

} // namespace Kelmo
